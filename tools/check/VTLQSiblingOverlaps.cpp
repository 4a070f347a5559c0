#include "VTLQSiblingOverlaps.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <queue>

namespace VTLQtTools {

namespace {

// The vertical spans of the rectangles that a sweep from left to right has open, in a tree
// of the lowest bottom edge over the ranks of their top edges: which open rectangle meets
// the rows of a new one, in logarithmic time however many are open.
class OpenSpans {
public:
    explicit OpenSpans(const std::vector<QRect>& rects) : m_rects(rects), m_size(rects.size())
    {
        std::vector<std::size_t> byTop(m_size);
        std::iota(byTop.begin(), byTop.end(), std::size_t(0));
        std::stable_sort(byTop.begin(), byTop.end(),
                         [&rects](std::size_t a, std::size_t b) { return rects[a].top() < rects[b].top(); });
        m_rank.resize(m_size);
        for (std::size_t rank = 0; rank < m_size; ++rank) {
            m_rank[byTop[rank]] = rank;
            m_tops.push_back(rects[byTop[rank]].top());
        }
        m_tree.resize(2 * m_size);
    }

    void open(std::size_t index) { set(index, {bottomOf(m_rects[index]), index}); }
    void close(std::size_t index) { set(index, Span()); }

    // An open rectangle whose rows meet those of `rect`.
    std::optional<std::size_t> meeting(const QRect& rect) const
    {
        // The open ones that start above the rect's bottom; the lowest of them reaches it if any does.
        std::size_t from = m_size;
        std::size_t to =
            m_size + std::size_t(std::lower_bound(m_tops.cbegin(), m_tops.cend(), bottomOf(rect)) - m_tops.cbegin());
        Span lowest;
        for (; from < to; from /= 2, to /= 2) {
            if (from % 2 == 1)
                lowest = std::max(lowest, m_tree[from++]);
            if (to % 2 == 1)
                lowest = std::max(lowest, m_tree[--to]);
        }
        return lowest.bottom > rect.top() ? std::optional<std::size_t>(lowest.index) : std::nullopt;
    }

private:
    struct Span {
        qint64 bottom = std::numeric_limits<qint64>::min();
        std::size_t index = 0;
        bool operator<(const Span& other) const { return bottom < other.bottom; }
    };

    static qint64 bottomOf(const QRect& rect) { return qint64(rect.top()) + rect.height(); }

    void set(std::size_t index, const Span& span)
    {
        std::size_t node = m_size + m_rank[index];
        m_tree[node] = span;
        for (node /= 2; node > 0; node /= 2)
            m_tree[node] = std::max(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    const std::vector<QRect>& m_rects;
    const std::size_t m_size;
    std::vector<std::size_t> m_rank; // by index in m_rects
    std::vector<int> m_tops;         // by rank
    std::vector<Span> m_tree;        // leaves by rank from m_size on
};

} // namespace

std::vector<std::pair<std::size_t, std::size_t>> overlappingPairs(const std::vector<QRect>& rects)
{
    std::vector<std::size_t> byLeft;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (!rects[i].isEmpty())
            byLeft.push_back(i);
    }
    std::stable_sort(byLeft.begin(), byLeft.end(),
                     [&rects](std::size_t a, std::size_t b) { return rects[a].left() < rects[b].left(); });
    OpenSpans open(rects);
    using Ending = std::pair<int, std::size_t>;
    std::priority_queue<Ending, std::vector<Ending>, std::greater<Ending>> endings; // right edge, index
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (const std::size_t i : byLeft) {
        const QRect& rect = rects[i];
        for (; !endings.empty() && endings.top().first <= rect.left(); endings.pop())
            open.close(endings.top().second);
        if (const auto met = open.meeting(rect))
            pairs.emplace_back(i, *met);
        open.open(i);
        endings.emplace(rect.left() + rect.width(), i);
    }
    return pairs;
}

} // namespace VTLQtTools
