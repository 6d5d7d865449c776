/*
 * Fits a text into a box and answers where each glyph goes. The constructor shapes whole
 * paragraphs once and notes each character's advance in ems, so `SetIn` can try one font size
 * after another by adding up widths, without shaping again. Once the size is settled, `Place`
 * shapes the final lines, turns ems into screen units and records the characters in the order in
 * which they are seen.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace {

// In ems. The font's own line box is far taller than its letters, and would set them off centre.
constexpr float letterHeight = 1.15f;
constexpr float topToBaseline = 0.85f;

constexpr float shrinkStep = 0.97f;
constexpr float fitTolerance = 0.5f;  // screen units

/// A stretch of the text.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Breaks a text into lines in logical order, and then shapes each.
class Typesetter {
public:
    Typesetter(std::string_view source, const TextStyle& style) : style(style), text(ReadMarkup(source, style.order)) {
        advances.resize(text.characters.size());
        for (std::size_t begin = 0; begin < text.characters.size();) {
            // "ab\ncd" gives 0 to 2 and 3 to 5; the line feed belongs to neither. Two in a row
            // give an empty paragraph, while one at the very end adds none.
            const Line line{begin, std::min(text.characters.find('\n', begin), text.characters.size())};
            const Paragraph& paragraph = paragraphs.emplace_back(line, Shape(line));
            // Summed, since several glyphs may stand for one character; where one glyph stands for
            // several, the first carries the width and the rest stay 0.
            for (const ShapedGlyph& glyph : paragraph.glyphs) advances[begin + glyph.cluster] += glyph.advance;
            begin = line.end + 1;
        }
    }

    TextLayout SetIn(Vec2 box) const {
        TextLayout layout{.fontSize = style.size};
        std::vector<Line> lines;
        while (true) {
            lines = BreakLines(style.wrap ? box.x / layout.fontSize : infinity);
            layout.size = Measure(lines) * layout.fontSize;
            layout.overflows = layout.size.x > box.x + fitTolerance || layout.size.y > box.y + fitTolerance;
            // At `minSize` the loop ends even if the text still overflows, and `lines` are those
            // broken for that size.
            if (!layout.overflows || style.minSize <= 0 || layout.fontSize <= style.minSize) break;
            // 40 becomes 38, then 36; rounding down makes a small size such as 10 drop to 9 at
            // once.
            layout.fontSize = std::max(style.minSize, std::floor(layout.fontSize * shrinkStep));
        }
        for (std::size_t i = 0; i < lines.size(); ++i) Place(lines[i], static_cast<int>(i), box.x, layout);
        return layout;
    }

private:
    struct Paragraph {
        Line line;
        std::vector<ShapedGlyph> glyphs;
    };

    std::vector<ShapedGlyph> Shape(Line line) const {
        const auto whole = std::ranges::find_if(paragraphs, [&](const Paragraph& paragraph) {
            return paragraph.line.begin == line.begin && paragraph.line.end == line.end;
        });
        // The constructor has shaped whole paragraphs already. Part of one is shaped afresh,
        // because its clusters must count from its own start and its visual order depends on where
        // it ends.
        if (whole != paragraphs.end()) return whole->glyphs;
        const std::u32string_view characters = text.characters;
        return ShapeLine(characters.substr(line.begin, line.end - line.begin), style.weight, style.steadyDigits);
    }

    float Width(Line line) const {
        float width = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) width += advances[i];
        return width;
    }

    Vec2 Measure(const std::vector<Line>& lines) const {
        if (lines.empty()) return {};
        Vec2 size{0, letterHeight + style.lineHeight * static_cast<float>(lines.size() - 1)};
        for (const Line& line : lines) size.x = std::max(size.x, Width(line));
        return size;
    }

    /// Only at spaces: the half-space holds a word together.
    std::vector<Line> BreakLines(float maxWidth) const {
        std::vector<Line> lines;
        for (const Paragraph& paragraph : paragraphs) {
            Line line{paragraph.line.begin, paragraph.line.begin};
            for (std::size_t word = line.begin; word < paragraph.line.end;) {
                const std::size_t wordEnd = std::min(text.characters.find(' ', word), paragraph.line.end);
                // A line needs a word before it may break, so a word wider than the box stands
                // alone and overflows. With words of 2 ems, spaces of 0.3 and a limit of 5, two
                // words fit (4.3) and the third (6.6) starts a new line.
                if (wordEnd > word && line.end > line.begin && Width({line.begin, wordEnd}) > maxWidth) {
                    lines.push_back(line);
                    line.begin = word;
                }
                // The end moves only past words, so the spaces at a break belong to neither line.
                if (wordEnd > word) line.end = wordEnd;
                word = wordEnd + 1;
            }
            lines.push_back(line);
        }
        return lines;
    }

    void Place(Line line, int index, float boxWidth, TextLayout& layout) const {
        // Negative where the line is too wide: centred text then sticks out equally on both sides.
        const float slack = boxWidth / layout.fontSize - Width(line);
        Vec2 pen{style.align == TextAlign::Left     ? 0
                 : style.align == TextAlign::Center ? slack / 2
                                                    : slack,
                 -topToBaseline - style.lineHeight * static_cast<float>(index)};

        const std::vector<ShapedGlyph> glyphs = Shape(line);
        for (const ShapedGlyph& glyph : glyphs) {
            const std::size_t at = line.begin + glyph.cluster;
            if (!IsDirectionMark(text.characters[at])) {
                layout.glyphs.push_back({glyph.id, (pen + glyph.offset) * layout.fontSize, text.colors[at]});
                layout.missingGlyphs += glyph.id == 0;
            }
            // A direction mark is not drawn but still moves the pen, as `Width` counts its advance
            // too.
            pen.x += glyph.advance;
        }
        if (index > 0) layout.shown += '\n';
        AppendShown(line, glyphs, layout.shown);
    }

    void AppendShown(Line line, const std::vector<ShapedGlyph>& glyphs, std::string& shown) const {
        // Glyphs run from left to right, and so does `shown`. If clusters start at 3 and 5, the
        // glyph at 3 stands for characters 3 and 4, which are added as 4, then 3.
        std::vector<bool> startsCluster(line.end - line.begin);
        for (const ShapedGlyph& glyph : glyphs) startsCluster[glyph.cluster] = true;

        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const std::size_t first = glyphs[i].cluster;
            // Neighbouring glyphs of one cluster share its characters, which must be added only
            // once.
            if (i > 0 && glyphs[i - 1].cluster == first) continue;
            // The characters that share one glyph, such as those of "لا", read from the right.
            std::size_t end = first + 1;
            while (end < startsCluster.size() && !startsCluster[end]) ++end;
            while (end-- > first) {
                const char32_t character = text.characters[line.begin + end];
                if (!IsDirectionMark(character)) AppendUtf8(shown, character);
            }
        }
    }

    TextStyle style;
    MarkedText text;
    std::vector<Paragraph> paragraphs;
    std::vector<float> advances;  // ems, by character
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    return Typesetter(text, style).SetIn(box);
}
