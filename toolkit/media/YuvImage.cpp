#include "YuvImage.h"

#include <algorithm>

namespace {
// The conversion matrix in 8-bit fixed point.
struct Matrix
{
    int y, rv, gu, gv, bu, yOffset;
};

Matrix matrixFor(bool bt709, bool fullRange)
{
    if (fullRange)
        return bt709 ? Matrix{256, 403, 48, 120, 475, 0} : Matrix{256, 359, 88, 183, 454, 0};
    return bt709 ? Matrix{298, 459, 55, 136, 541, 16} : Matrix{298, 409, 100, 208, 516, 16};
}

uchar clamp8(int v)
{
    return uchar(std::clamp(v >> 8, 0, 255));
}
} // namespace

QImage imageFromYuv(const YuvPlanes& p)
{
    QImage out(p.width, p.height, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    const Matrix m = matrixFor(p.bt709, p.fullRange);
    for (int row = 0; row < p.height; ++row) {
        const uchar* y = p.y + row * p.yStride;
        const uchar* u = p.u + (row / 2) * p.uvStride;
        const uchar* v = p.v + (row / 2) * p.uvStride;
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(row));
        for (int col = 0; col < p.width; ++col) {
            const int c = m.y * (y[col] - m.yOffset) + 128;
            const int d = u[(col / 2) * p.uvStep] - 128;
            const int e = v[(col / 2) * p.uvStep] - 128;
            line[col] =
                qRgb(clamp8(c + m.rv * e), clamp8(c - m.gu * d - m.gv * e), clamp8(c + m.bu * d));
        }
    }
    return out;
}
