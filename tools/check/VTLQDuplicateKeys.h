#pragma once

#include <QString>
#include <QVector>

namespace VTLQtTools {

// A key given more than once in one object of a JSON text: jsoncpp keeps the last one.
struct DuplicateKey {
    // The steps from the root to the object: member names, or array indices (name empty).
    struct Step {
        QString name;
        int index = -1;
    };
    QVector<Step> object;
    QString key;
    int firstOffset = 0; // byte offsets of the key's first and last quotes in the text
    int lastOffset = 0;
    int count = 0;
};

// The keys repeated within one object of `text` (JSON that parses, comments allowed), in one
// pass over the text. Keys are compared as written, escapes undecoded.
QVector<DuplicateKey> findDuplicateKeys(const char* begin, const char* end);

} // namespace VTLQtTools
