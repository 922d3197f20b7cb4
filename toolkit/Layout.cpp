#include "Layout.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {
constexpr const char* kAlign = "toolkitAlign";
constexpr const char* kCentre = "toolkitDesignCentre";
constexpr const char* kParentWidth = "toolkitDesignParentWidth";
constexpr const char* kHalfWidth = "toolkitDesignHalfWidth";
} // namespace

void SetAlign(QWidget* control, TAlign align)
{
    if (align != TAlign::alNone)
        control->setProperty(kAlign, int(align));
}

void AnchorTopOnly(QWidget* control)
{
    control->setProperty(kCentre, control->x() + control->width() / 2);
    control->setProperty(kParentWidth, control->parentWidget()->width());
    // The design width, not the one a label later sizes itself to: at the design width of
    // the parent the control stays at its design left.
    control->setProperty(kHalfWidth, control->width() / 2);
}

void ArrangeChildren(QWidget* parent)
{
    int top = 0;
    QWidget* client = nullptr;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant align = child->property(kAlign);
        if (align.isValid() && TAlign(align.toInt()) == TAlign::alTop) {
            child->setGeometry(0, top, parent->width(), child->height());
            top += child->height();
        } else if (align.isValid() && TAlign(align.toInt()) == TAlign::alClient) {
            client = child;
        }
        const QVariant centre = child->property(kCentre);
        const int designWidth = child->property(kParentWidth).toInt();
        if (centre.isValid() && designWidth > 0) {
            const double scaled = double(centre.toInt()) * parent->width() / designWidth;
            child->move(int(std::lround(scaled)) - child->property(kHalfWidth).toInt(), child->y());
        }
    }
    if (client)
        client->setGeometry(0, top, parent->width(), std::max(parent->height() - top, 0));
}
