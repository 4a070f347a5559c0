/*
 * Suggests the name that a misspelt one was probably meant to be. nearestName compares lower-cased
 * texts by an edit distance that counts swapping two neighbours as one edit. didYouMean wraps that
 * answer as a message tail, and didYouMeanKey falls back on a table of spelt-out words for short
 * JSON keys.
 */
#include "VTLQNearNames.h"

#include <QVector>

#include <algorithm>

namespace VTLQtTools {

namespace {

// Edits (insert, delete, replace, swap two neighbours) that turn `a` into `b`.
int editDistance(const QString& a, const QString& b)
{
    // The table is flattened with one row per prefix of a and one column per prefix of b; cell (i,
    // j) holds the distance between the first i characters of a and the first j of b.
    const int columns = int(b.size()) + 1;
    QVector<int> d((a.size() + 1) * columns);
    auto at = [&](int i, int j) -> int& { return d[i * columns + j]; };
    // Turning a prefix into an empty text costs one deletion per character, and building one from
    // nothing one insertion per character.
    for (int i = 0; i <= a.size(); ++i)
        at(i, 0) = i;
    for (int j = 0; j <= b.size(); ++j)
        at(0, j) = j;
    for (int i = 1; i <= a.size(); ++i) {
        for (int j = 1; j <= b.size(); ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            // A swap of neighbours counts once: "ab" to "ba" costs 1, not the 2 that replacements
            // would.
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(int(a.size()), int(b.size()));
}

} // namespace

QString nearestName(const QString& name, const QStringList& candidates)
{
    // A 9-letter name allows 3 edits, a 2-letter name 1.
    const int allowed = std::max(1, int(name.size()) / 3);
    const QString wanted = name.toLower();
    QString best;
    // Starting one past the allowance keeps farther candidates out; the strict comparison keeps
    // the first of equally near candidates.
    int bestDistance = allowed + 1;
    for (const QString& candidate : candidates) {
        const int distance = editDistance(wanted, candidate.toLower());
        // Only an exact match is skipped, so a name is never suggested as itself, while a
        // candidate differing only in case (distance 0) is suggested.
        if (distance < bestDistance && candidate != name) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

QString didYouMean(const QString& name, const QStringList& candidates)
{
    const QString nearest = nearestName(name, candidates);
    return nearest.isEmpty() ? QString() : QStringLiteral(" (did you mean \"%1\"?)").arg(nearest);
}

// The words designers write for the short keys, and the keys they mean.
const struct {
    const char* word;
    const char* key;
} kKeyWords[] = {{"width", "w"},
                 {"height", "h"},
                 {"left", "x"},
                 {"top", "y"},
                 {"color", "clr"},
                 {"colour", "clr"},
                 {"image", "img"},
                 {"font", "family"},
                 {"children", "child"},
                 {"bordercolor", "borderclr"},
                 {"bordercolour", "borderclr"}};

QString didYouMeanKey(const QString& name, const QStringList& keys)
{
    // A near real key is preferred over the word table.
    const QString near = didYouMean(name, keys);
    if (!near.isEmpty())
        return near;
    for (const auto& entry : kKeyWords) {
        const QString key = QString::fromLatin1(entry.key);
        const QString word = QString::fromLatin1(entry.word);
        // A word counts when it equals the name ignoring case or lies within a slip of it, and
        // only when the object has the short key. "widht" is 4 edits from "w" but 1 from "width",
        // so it suggests "w".
        if (keys.contains(key) &&
            (word.compare(name, Qt::CaseInsensitive) == 0 || !nearestName(name, {word}).isEmpty()))
            return QStringLiteral(" (did you mean \"%1\"?)").arg(key);
    }
    return QString();
}

} // namespace VTLQtTools
