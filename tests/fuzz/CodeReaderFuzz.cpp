// The code reader over small frames: the first two bytes are the frame's
// width and height (1 to 64), the rest its grey pixels, repeated to fill it.
// Whatever the picture holds, reading ends with a code or with none.
#include "FuzzTarget.h"

#include "platform/qr/CodeReader.h"

#include <QImage>

PC_FUZZ_TARGET(fuzzCodeReader)
{
    fuzzSetUpOnce();
    if (size < 3)
        return 0;
    const int width = 1 + data[0] % 64;
    const int height = 1 + data[1] % 64;
    QImage frame(width, height, QImage::Format_Grayscale8);
    const uint8_t *pixels = data + 2;
    const size_t count = size - 2;
    size_t next = 0;
    for (int y = 0; y < height; ++y) {
        uchar *line = frame.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = pixels[next++ % count];
    }
    static const CodeReader reader;
    CodeReader::Code code;
    (void)reader.read(frame, QRect(), &code);
    return 0;
}
