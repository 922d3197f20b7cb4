#pragma once

class QWidget;

enum class TAlign
{
    alNone,
    alTop,
    alClient
};

// Aligned controls: alTop ones stack at the top at full width, an alClient one fills the
// rest of its parent.
void SetAlign(QWidget* control, TAlign align);

// A control anchored to its parent's top only: it keeps its top and size, and its
// horizontal centre stays at the same fraction of the parent's width as in the design.
void AnchorTopOnly(QWidget* control);

// Re-lays the aligned and anchored children of a parent after it changed size.
void ArrangeChildren(QWidget* parent);
