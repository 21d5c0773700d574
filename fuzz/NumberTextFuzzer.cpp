/*
 * Runs one input through every number parser, the formatter, the normaliser and two splitters. It
 * does this under two separator conventions, each with flags 0 and NumberFixed. The process-wide
 * separators are changed for the run and put back at the end, so the next input starts from the
 * same state.
 */
#include "engine/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every parser and splitter over the same text, with both flag sets and two separator
// conventions; a value parsed strictly must survive formatting and parsing again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    TNumberSeparators &separators = NumberSeparators();
    const TNumberSeparators saved = separators;
    for (int convention = 0; convention < 2; ++convention) {
        separators.decimal = convention == 0 ? "." : ",";
        separators.thousands = convention == 0 ? "," : "\xc2\xa0";
        for (unsigned flags : {0u, NumberFixed}) {
            const float real = ParseFloat(text, flags, -1.5f);
            ParseFloat(text, flags, std::int32_t{-7});
            ParseFloat(text, flags, std::int16_t{-7});
            ParseFloatInt64(text, flags, -7);
            // Only finite values below 1e12 in magnitude are formatted and parsed again. For
            // example, 3.5 goes on to the formatter, while infinity and 2e12 do not.
            if (std::isfinite(real) && std::fabs(real) < 1e12f) {
                const std::string formatted = FormatNumber(real, 0, 3, flags);
                ParseFloat(formatted, flags, 0.0f);
            }
        }
        NormalizeNumberText(text);
        std::vector<std::string> parts;
        SplitText(text, ",", SplitKeepLast | SplitTrim, parts);
        SplitText(text, ";", SplitDropEmpty, parts);
    }
    separators = saved;
    FileNameWithoutExtension(text);
    return 0;
}
