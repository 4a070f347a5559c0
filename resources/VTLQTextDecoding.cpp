#include "VTLQTextDecoding_p.h"

#include <QTextCodec>

namespace VTLQtLib {

QString decodeText(const char* bytes)
{
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    if (!bytes)
        return QString();
    // ASCII reads the same in GBK; the codec would set up a converter for every caption.
    const char* end = bytes;
    while (*end && static_cast<unsigned char>(*end) < 0x80)
        ++end;
    if (!*end)
        return QString::fromLatin1(bytes, int(end - bytes));
    return gbk ? gbk->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
}

} // namespace VTLQtLib
