/*
 * Holds the column-title rows and warning variants that program profiles point to; each
 * ColumnTitle gives a message line, the width left_str cuts it to and its printf format, and
 * ColumnTitles adds the row's start position and paint.
 */
#include "ui/program_variants.h"

#include <array>

namespace ui {
namespace {

constexpr std::array<ColumnTitle, 9> kPlometColumns = {{
    {20, 6, "%-6s "}, {21, 6, "%-6s "}, {22, 6, "%-6s "}, {23, 4, "%-4s. "}, {24, 14, "%-14s "},
    {25, 8, "%-8s "}, {26, 10, "%10s "}, {27, 10, "%10s "}, {29, 5, "%5s"},
}};

constexpr std::array<ColumnTitle, 8> kFespoColumns = {{
    {20, 6, "%-6s "}, {21, 6, "%-6s "}, {22, 6, "%-6s "}, {23, 6, "%-6s "},
    {24, 23, "%-32s "}, {25, 8, "%-8s "}, {26, 11, "%11s "}, {29, 5, "%5s"},
}};

constexpr std::array<ColumnTitle, 8> kLumbraColumns = {{
    {20, 6, "%-6s "}, {21, 6, "%-7s "}, {22, 6, "%-7s "}, {23, 6, "%-7s "},
    {24, 23, "%-33s "}, {25, 8, "%-8s "}, {26, 11, "%16s "}, {29, 5, "%5s"},
}};

constexpr std::array<ColumnTitle, 8> kConvertColumns = {{
    {20, 6, "%-6s "}, {21, 6, "%-6s "}, {22, 6, "%-6s "}, {23, 6, "%-6s "},
    {24, 23, "%-33.33s "}, {25, 8, "%-13s "}, {26, 11, "%12s "}, {29, 5, "%5s"},
}};

// The trial balance: number, name with the percentage sign, currency and
// the three amount columns over the 96 columns.
constexpr std::array<ColumnTitle, 6> kTreskColumns = {{
    {20, 6, "%-6s "}, {23, 15, "%-32s %% "}, {24, 8, "%8s "}, {25, 13, "%14s "}, {26, 15, "%14s "}, {27, 15, "%15s"},
}};

}  // namespace

const ColumnTitles kPlometColumnTitles{2, 5, 987, kPlometColumns};
const ColumnTitles kFespoColumnTitles{2, 5, 981, kFespoColumns};
const ColumnTitles kLumbraColumnTitles{1, 4, 981, kLumbraColumns};
// 0x43 is below 256 and so a fixed attribute, where the other rows name colour-table entries 960
// to 1023.
const ColumnTitles kConvertColumnTitles{2, 5, 0x43, kConvertColumns};
const ColumnTitles kTreskColumnTitles{1, 4, 981, kTreskColumns};

const WarnVariant kDazezidWarning{16, 1022, 0, 1022};
const WarnVariant kFespoWarning{32, 983, 2, 1010};
// Fixed attributes again: 0x40 shown and 0x02 after, the same pair show_message uses.
const WarnVariant kConvertWarning{32, 0x40, 2, 0x02};

}  // namespace ui
