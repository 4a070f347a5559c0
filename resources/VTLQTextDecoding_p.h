#pragma once

#include <QString>

namespace VTLQtLib {

// Bytes of a JSON caption decoded with the "GBK" text codec, or as UTF-8 inside a
// VTLQUtf8Captions scope.
QString decodeText(const char* bytes);

// While it lives, decodeText on this thread reads UTF-8 when `utf8` is true (a description
// that declares its captions UTF-8), else GBK; scopes nest.
class VTLQUtf8Captions {
public:
    explicit VTLQUtf8Captions(bool utf8);
    ~VTLQUtf8Captions();
    VTLQUtf8Captions(const VTLQUtf8Captions&) = delete;
    VTLQUtf8Captions& operator=(const VTLQUtf8Captions&) = delete;

private:
    bool m_previous;
};

} // namespace VTLQtLib
