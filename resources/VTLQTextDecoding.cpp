#include "VTLQTextDecoding_p.h"

#include "VTLQLimits.h"

#include <QTextCodec>

namespace VTLQtLib {

namespace {

// The bytes a GBK (GB 18030) character that starts at `at` takes: a lead byte 0x81-0xFE
// takes a trail byte, or three more when the second is a digit.
int characterBytes(const unsigned char* at)
{
    if (at[0] < 0x81 || at[0] == 0xFF || !at[1])
        return 1;
    if (at[1] >= 0x30 && at[1] <= 0x39 && at[2] && at[3])
        return 4;
    return 2;
}

} // namespace

QString decodeText(const char* bytes)
{
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    if (!bytes)
        return QString();
    // A longer caption is cut at a character boundary: no control shows more, and laying out
    // text costs time in proportion to its length on every resize.
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    int length = 0;
    bool ascii = true;
    while (text[length]) {
        const int size = characterBytes(text + length);
        if (length + size > kMaxCaptionBytes)
            break;
        ascii = ascii && text[length] < 0x80;
        length += size;
    }
    // ASCII reads the same in GBK; the codec would set up a converter for every caption.
    if (ascii)
        return QString::fromLatin1(bytes, length);
    return gbk ? gbk->toUnicode(bytes, length) : QString::fromLocal8Bit(bytes, length);
}

} // namespace VTLQtLib
