#include "WinApi.h"

#include "Forms.h"

#include <QPainterPath>
#include <QPolygon>

#include <chrono>
#include <random>

void ReleaseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void Perform(TForm* form, unsigned message, unsigned wParam, long)
{
    if (message == kWmSysCommand && (wParam & 0xFFF0) == (kScDragMove & 0xFFF0))
        form->beginSystemMove();
}

QRegion CreateRoundRectRgn(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), ellipseWidth / 2.0, ellipseHeight / 2.0);
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}

void SetWindowRgn(TForm* form, const QRegion& region, bool redraw)
{
    form->setMask(region);
    if (redraw)
        form->update();
}

namespace {
std::function<std::uint64_t()>& randomClock()
{
    static std::function<std::uint64_t()> clock = [] {
        return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    };
    return clock;
}

std::mt19937& generator()
{
    static std::mt19937 g;
    return g;
}
} // namespace

void setRandomClock(std::function<std::uint64_t()> clock)
{
    randomClock() = std::move(clock);
}

void Randomize()
{
    const std::uint64_t t = randomClock()();
    std::seed_seq seed{std::uint32_t(t), std::uint32_t(t >> 32)};
    generator().seed(seed);
}

int Random(int range)
{
    return std::uniform_int_distribution<int>(0, range - 1)(generator());
}
