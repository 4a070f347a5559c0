#pragma once

#include <QString>
#include <QStringList>

namespace VTLQtTools {

// The candidate closest to `name` by edit distance (letter case ignored), when it is near
// enough to be a slip of the keyboard: at most a third of the name's length, and at least 1.
// An empty text when there is none.
QString nearestName(const QString& name, const QStringList& candidates);

// " (did you mean \"x\"?)" for the nearest candidate, or an empty text.
QString didYouMean(const QString& name, const QStringList& candidates);

// As didYouMean over the keys of a JSON object; a key written as a word ("width", "colour")
// is also taken for the short key it means ("w", "clr") when the object has that key.
QString didYouMeanKey(const QString& name, const QStringList& keys);

} // namespace VTLQtTools
