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

// The bytes a UTF-8 character that starts at `at` takes, as far as its continuation bytes go.
int utf8CharacterBytes(const unsigned char* at)
{
    const int wanted = at[0] >= 0xF0 ? 4 : at[0] >= 0xE0 ? 3 : at[0] >= 0xC0 ? 2 : 1;
    int size = 1;
    while (size < wanted && (at[size] & 0xC0) == 0x80)
        ++size;
    return size;
}

thread_local bool t_utf8Captions = false;

} // namespace

VTLQUtf8Captions::VTLQUtf8Captions(bool utf8) : m_previous(t_utf8Captions)
{
    t_utf8Captions = utf8;
}

VTLQUtf8Captions::~VTLQUtf8Captions()
{
    t_utf8Captions = m_previous;
}

QString decodeText(const char* bytes)
{
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    if (!bytes)
        return QString();
    // A longer caption is cut at a character boundary: no control shows more, and laying out
    // text costs time in proportion to its length on every resize.
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    const bool utf8 = t_utf8Captions;
    int length = 0;
    bool ascii = true;
    while (text[length]) {
        const int size = utf8 ? utf8CharacterBytes(text + length) : characterBytes(text + length);
        if (length + size > kMaxCaptionBytes)
            break;
        ascii = ascii && text[length] < 0x80;
        length += size;
    }
    // ASCII reads the same in GBK; the codec would set up a converter for every caption.
    if (ascii)
        return QString::fromLatin1(bytes, length);
    if (utf8)
        return QString::fromUtf8(bytes, length);
    return gbk ? gbk->toUnicode(bytes, length) : QString::fromLocal8Bit(bytes, length);
}

} // namespace VTLQtLib
