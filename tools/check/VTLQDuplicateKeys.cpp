/*
 * Finds keys repeated within one JSON object by reading the raw text once, byte by byte, without
 * building values. A stack of open containers tracks, for each object, whether the next string is
 * a key, along with a count for each key text. Quoted text and comments are skipped whole, so
 * brackets or commas inside them change nothing.
 */
#include "VTLQDuplicateKeys.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VTLQtTools {

namespace {

// Byte offsets of the opening quote of a key's first and latest use, and how many times the key
// was used.
struct Occurrences {
    int first;
    int last;
    int count;
};

// An object or array being read, with the member or element being read in it.
struct Container {
    bool object;
    // True on opening and after each comma, so only the first string of a member is taken as its
    // key.
    bool expectsKey = true;
    // Counts the commas seen, which is the index of the current element of an array.
    int index = 0;
    // The current member's key; it views into the scanned text, so that text must outlive the
    // scan.
    std::string_view key = {};
    // A map per object, dropped when it closes: a reused one would keep the buckets of the
    // largest object for every small one after it.
    std::unordered_map<std::string_view, Occurrences> keys = {};
};

class DuplicateScan {
public:
    DuplicateScan(const char* begin, const char* end) : m_begin(begin), m_at(begin), m_end(end) {}

    QVector<DuplicateKey> run()
    {
        while (m_at < m_end)
            step();
        return m_found;
    }

private:
    void step()
    {
        const char c = *m_at;
        // string() and comment() move past what they read themselves, so they skip the increment
        // below.
        if (c == '"')
            return string();
        if (c == '/' && m_at + 1 < m_end && (m_at[1] == '/' || m_at[1] == '*'))
            return comment();
        if (c == '{' || c == '[')
            m_open.push_back({c == '{'});
        else if ((c == '}' || c == ']') && !m_open.empty())
            close();
        else if (c == ',' && !m_open.empty())
            nextMember(m_open.back());
        ++m_at;
    }

    void nextMember(Container& container)
    {
        container.expectsKey = true;
        ++container.index;
    }

    void string()
    {
        const char* start = ++m_at;
        while (m_at < m_end && *m_at != '"')
            advance(*m_at == '\\' ? 2 : 1);
        const std::string_view text(start, std::size_t(m_at - start));
        advance(1);
        if (m_open.empty() || !m_open.back().object || !m_open.back().expectsKey)
            return;
        Container& object = m_open.back();
        object.expectsKey = false;
        object.key = text;
        // Offset of the opening quote: for {"a":1} read from its first byte, start is 2 and the
        // offset is 1.
        const int offset = int(start - 1 - m_begin);
        const auto found = object.keys.find(text);
        if (found == object.keys.end())
            object.keys.emplace(text, Occurrences{offset, offset, 1});
        else
            found->second = {found->second.first, offset, found->second.count + 1};
    }

    void comment()
    {
        const bool line = m_at[1] == '/';
        advance(2);
        while (m_at < m_end && !(line ? *m_at == '\n' : (*m_at == '*' && m_at + 1 < m_end && m_at[1] == '/')))
            ++m_at;
        advance(line ? 1 : 2);
    }

    // Text the parser accepted may still end inside a string or comment after the root value.
    void advance(std::ptrdiff_t bytes) { m_at += std::min(bytes, m_end - m_at); }

    void close()
    {
        const Container& closed = m_open.back();
        for (const auto& entry : closed.keys) {
            if (entry.second.count > 1)
                m_found.push_back({pathToTop(), QString::fromUtf8(entry.first.data(), int(entry.first.size())),
                                   entry.second.first, entry.second.last, entry.second.count});
        }
        // Popped only after pathToTop, which leaves out the innermost container but still reads
        // the ones above it; for {"a":[{"x":1,"x":2}]} the path to the closed object is "a" then
        // index 0.
        m_open.pop_back();
    }

    // The steps to the innermost open container.
    QVector<DuplicateKey::Step> pathToTop() const
    {
        QVector<DuplicateKey::Step> steps;
        for (std::size_t i = 0; i + 1 < m_open.size(); ++i) {
            const Container& container = m_open[i];
            steps.push_back(container.object
                                ? DuplicateKey::Step{QString::fromUtf8(container.key.data(), int(container.key.size()))}
                                : DuplicateKey::Step{QString(), container.index});
        }
        return steps;
    }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    std::vector<Container> m_open;
    QVector<DuplicateKey> m_found;
};

} // namespace

QVector<DuplicateKey> findDuplicateKeys(const char* begin, const char* end)
{
    return DuplicateScan(begin, end).run();
}

} // namespace VTLQtTools
