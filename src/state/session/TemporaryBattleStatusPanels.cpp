// The panels an enemy attack strikes, by the attack's target pattern.
#include "state/session/TemporaryBattleStatusBase.h"

#include "engine/RandomSource.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

using Panels = std::vector<int32_t>;

// Upper bound on m_SingleSelectPanels: case 7 drops the oldest entry before adding to a full list.
// It has to stay at least 5, the longest stretch of history that case 7 looks back over (8 - 3).
constexpr std::size_t SinglePanelHistory = 6;
// Target characters 4 to 8 get a single panel that differs from their most recent ones; for the
// rest, case 7 keeps its first draw.
constexpr int32_t FirstAvoidingCharacter = 4;
constexpr int32_t LastAvoidingCharacter = 8;

/// The list of the draw's index; the draw runs over the whole table.
template <std::size_t N>
Panels OneOf(engine::RandomSource& random, const std::array<Panels, N>& choices) {
    // Range excludes its upper bound, so N itself is not drawn. The clamp on the next line keeps
    // the array access in bounds whatever the source returns.
    const int32_t index = random.Range(0, static_cast<int32_t>(N));
    return choices[static_cast<std::size_t>(std::clamp<int32_t>(index, 0, N - 1))];
}

/// Of two: the first for a draw of 1, the second otherwise.
Panels EitherOf(engine::RandomSource& random, Panels onOne, Panels otherwise) {
    return random.Range(0, 2) == 1 ? std::move(onOne) : std::move(otherwise);
}

/// r = Random(0, 1000): from 500 up the first, below it the second.
template <typename Pick>
Panels HalfAndHalf(engine::RandomSource& random, Pick atOrAbove, Pick below) {
    // Only the chosen picker runs, so one call uses the draw here plus the draws of that picker
    // alone. Swapping the arguments swaps which half of the range each pattern gets.
    return random.Range(0, 1000) >= 500 ? atOrAbove(random) : below(random);
}

// Panels are numbered row by row, 1 2 3 / 4 5 6 / 7 8 9, so a column steps by 3 and a row by 1.
// Every table below relies on this layout.
Panels GetRandColumm1(engine::RandomSource& random) {
    return OneOf<3>(random, {{{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}});
}

Panels GetRandRow1(engine::RandomSource& random) { return OneOf<3>(random, {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}); }

// Two adjacent columns: the middle one is in both choices, so panels 2, 5 and 8 are struck
// whatever the draw.
Panels GetRandColumm2(engine::RandomSource& random) {
    return EitherOf(random, {2, 5, 8, 3, 6, 9}, {1, 4, 7, 2, 5, 8});
}

Panels GetRandRow2(engine::RandomSource& random) { return EitherOf(random, {4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6}); }

Panels GetRandTilt(engine::RandomSource& random) { return EitherOf(random, {3, 5, 7}, {1, 5, 9}); }

Panels GetRand2Columm1(engine::RandomSource& random) {
    return OneOf<6>(random, {{{1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}}});
}

Panels GetRand2Row1(engine::RandomSource& random) {
    return OneOf<6>(random, {{{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}}});
}

Panels GetRand2Tilt(engine::RandomSource& random) {
    return OneOf<8>(random, {{{1, 5}, {4, 8}, {2, 6}, {5, 9}, {2, 4}, {5, 7}, {3, 5}, {6, 8}}});
}

/// A random panel, then one of its up to eight neighbours; invalid offsets are drawn again.
Panels GetRandNextTo2(engine::RandomSource& random) {
    // c is the zero-based panel. For c = 5 (panel 6) the column is 2 and the row 1; dx = -1 and dy
    // = 1 then give 2 * 3 + 2 - 1 + 1 = panel 8.
    const int32_t c = std::clamp(random.Range(0, 9), 0, 8);
    const int32_t column = c % 3, row = c / 3;
    // Even a corner has three neighbours, so a valid offset always exists. Drawing again, rather
    // than clamping, keeps the neighbours equally likely, at the price of a varying number of
    // draws.
    while (true) {
        const int32_t dx = random.Range(-1, 2), dy = random.Range(-1, 2);
        const bool onBoard = column + dx >= 0 && column + dx <= 2 && row + dy >= 0 && row + dy <= 2;
        if (onBoard && (dx != 0 || dy != 0)) return {c + 1, (row + dy) * 3 + column + dx + 1};
    }
}

/// The first `count` of every other panel of 1..9 in a uniformly random order (a Fisher-Yates shuffle).
Panels RandomDistinct(engine::RandomSource& random, std::size_t count) {
    // count may be at most 5, because the picks come from indexes 0, 2, 4, 6 and 8 of nine
    // entries. The callers ask for 4 and 2.
    Panels order{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each step swaps entry i with one from 0 to i, itself included; leaving i out would make some
    // orders impossible. The shuffle takes eight draws however many panels are wanted.
    for (int32_t i = static_cast<int32_t>(order.size()) - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(std::clamp(random.Range(0, i + 1), 0, i))]);
    Panels picked;
    for (std::size_t i = 0; i < count; ++i) picked.push_back(order[i * 2]);
    return picked;
}

Panels TwoByTwo(engine::RandomSource& random) {
    // Four equal quarters of 0 to 999, one for each 2 by 2 block: 749 still gives the lower left
    // block, 750 the lower right one.
    const int32_t r = random.Range(0, 1000);
    if (r < 250) return {1, 2, 4, 5};
    if (r < 500) return {2, 3, 5, 6};
    if (r <= 749) return {4, 5, 7, 8};
    return {5, 6, 8, 9};
}

}  // namespace

// An unknown pattern gives an empty list, so no panel is struck. Only pattern 7 looks at
// targetCharacter and changes the object; the other patterns depend on the random source alone.
std::vector<int32_t> TemporaryBattleStatusBase::SelectAttackPanel(int32_t pattern, int32_t targetCharacter,
                                                                  engine::RandomSource& random) {
    switch (pattern) {
    case 1: return GetRandColumm1(random);
    case 2: return GetRandRow1(random);
    case 3: return GetRandColumm2(random);
    case 4: return GetRandRow2(random);
    case 5: return GetRandTilt(random);
    case 6: return {1, 2, 3, 4, 5, 6, 7, 8, 9};
    case 7: {
        int32_t panel = random.Range(1, 10);
        if (targetCharacter >= FirstAvoidingCharacter && targetCharacter <= LastAvoidingCharacter) {
            // Character 4 avoids the last panel, character 8 the last five. The minimum keeps the
            // iterator inside a shorter history: with {2, 9, 4, 7}, character 6 avoids 9, 4 and 7,
            // while character 8 avoids all four.
            const auto avoided = std::min<std::size_t>(static_cast<std::size_t>(targetCharacter - 3),
                                                       m_SingleSelectPanels.size());
            const auto from = m_SingleSelectPanels.end() - static_cast<std::ptrdiff_t>(avoided);
            // At most five entries are avoided, which leaves at least four of the nine panels
            // free, so the redraw can end.
            while (std::find(from, m_SingleSelectPanels.end(), panel) != m_SingleSelectPanels.end())
                panel = random.Range(1, 10);
        }
        // The panel is recorded for every target character, so picks made for one outside 4 to 8
        // also count when an avoiding character is targeted later.
        if (m_SingleSelectPanels.size() >= SinglePanelHistory) m_SingleSelectPanels.erase(m_SingleSelectPanels.begin());
        m_SingleSelectPanels.push_back(panel);
        return {panel};
    }
    case 8: return HalfAndHalf(random, GetRandRow1, GetRandColumm1);
    case 9: return TwoByTwo(random);
    // Odd panels form the corners and centre, the other list the centre with its four side
    // neighbours; panel 5 is struck either way.
    case 10: return random.Range(0, 1000) >= 500 ? Panels{1, 3, 5, 7, 9} : Panels{2, 4, 5, 6, 8};
    case 11: return RandomDistinct(random, 4);
    case 12: return GetRand2Columm1(random);
    case 13: return GetRand2Row1(random);
    case 14: return GetRand2Tilt(random);
    case 15: return RandomDistinct(random, 2);
    case 16: return GetRandNextTo2(random);
    case 17: return {2, 3, 5, 6, 8, 9};
    case 18: return HalfAndHalf(random, GetRandRow2, GetRandColumm2);
    case 19: return HalfAndHalf(random, GetRand2Row1, GetRand2Columm1);
    default: return {};
    }
}

// Leaves the single-panel history untouched, unlike pattern 7 above.
std::vector<int32_t> TemporaryBattleStatusBase::SelectAttackPanelDummy(engine::RandomSource& random) {
    return GetRandColumm1(random);
}
