#pragma once

#include <QImage>

// A picture in the planar and semi-planar YCbCr layouts video decoders hand out, converted
// to RGB on the processor: the conversion Qt offers first starts a graphics context, which
// holds up the first picture of a lesson by tens of milliseconds where OpenGL is software.
struct YuvPlanes
{
    const uchar* y = nullptr;
    const uchar* u = nullptr;
    const uchar* v = nullptr;
    int yStride = 0;
    int uvStride = 0;
    int uvStep = 1; // 2 where Cb and Cr alternate in one plane
    int width = 0;
    int height = 0;
    bool bt709 = false;     // else BT.601
    bool fullRange = false; // else video range (Y 16..235)
};

QImage imageFromYuv(const YuvPlanes& planes);
