#include "VxGridClipboard.h"

#include "VxCellLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Vxgridclipboard {

namespace {

bool NeedsQuotes(std::string_view text)
{
    return text.find_first_of("\t\r\n") != std::string_view::npos || (!text.empty() && text.front() == '"');
}

void AppendField(std::string& out, std::string_view text)
{
    if (!NeedsQuotes(text)) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
}

std::string HexColor(TColor color)
{
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb & 0xFFu, (rgb >> 8) & 0xFFu, (rgb >> 16) & 0xFFu);
    return text;
}

// A font name as a CSS string in single quotes; the style attribute is HTML-escaped as a whole
// afterwards.
std::string CssString(std::string_view text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\'' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "'";
}

const char* TextAlign(int code)
{
    switch (code) {
    case 1:
        return "right";
    case 2:
        return "center";
    default:
        return "left";
    }
}

const char* VerticalAlign(int code)
{
    switch (code) {
    case 0:
        return "top";
    case 2:
        return "bottom";
    default:
        return "middle";
    }
}

const char* TextDecoration(TFontStyles style)
{
    const bool underline = style.Contains(fsUnderline);
    const bool strikeOut = style.Contains(fsStrikeOut);
    if (underline && strikeOut)
        return "underline line-through";
    if (underline)
        return "underline";
    if (strikeOut)
        return "line-through";
    return "none";
}

// The default draw state's look, as DrawCell picks and places it. The brush's style is left out:
// a table cell has a colour only, so every look is copied as a solid fill of its colour.
std::string CellStyle(const TCopiedCell& cell)
{
    const TVXGridCellDefinition& definition = *cell.Definition;
    const Vxcelllayout::TCellLook look = Vxcelllayout::ChooseLook(definition, TGridDrawState());
    const Vxcelllayout::TAlignmentCodes codes =
        Vxcelllayout::EffectiveCodes(definition, Vxcelllayout::ReadsAsNumber(cell.Text));
    const TFont& font = *look.Font;
    const TFontStyles style = font.Style();

    std::string css;
    css += "background-color:" + HexColor(look.Color);
    css += ";color:" + HexColor(font.Color());
    css += ";font-family:" + CssString(font.Name().view());
    // A font given by its cell height has a negative size in points; its magnitude is near enough.
    css += ";font-size:" + std::to_string(std::abs(font.Size())) + "pt";
    css += std::string(";font-weight:") + (style.Contains(fsBold) ? "bold" : "normal");
    css += std::string(";font-style:") + (style.Contains(fsItalic) ? "italic" : "normal");
    css += std::string(";text-decoration:") + TextDecoration(style);
    css += std::string(";text-align:") + TextAlign(codes.Horizontal);
    css += std::string(";vertical-align:") + VerticalAlign(codes.Vertical);
    // CSS has no negative padding; a negative gap, which the painter honours, is copied as none.
    css += ";padding-left:" + std::to_string(std::max(definition.LeftAlignSpacing, 0)) + "px";
    css += ";padding-right:" + std::to_string(std::max(definition.RightAlignSpacing, 0)) + "px";
    return css;
}

bool EndsField(std::string_view text, std::size_t at)
{
    if (at == text.size() || text[at] == '\t' || text[at] == '\n')
        return true;
    return text[at] == '\r' && (at + 1 == text.size() || text[at + 1] == '\n');
}

// Where `wanted` first occurs in [from, to), or `to`. Through memchr, which reads many bytes at a
// step: skipping what cannot land should cost little more than reading it.
std::size_t Find(std::string_view text, char wanted, std::size_t from, std::size_t to)
{
    if (from >= to)
        return to;
    const void* found = std::memchr(text.data() + from, wanted, to - from);
    return found == nullptr ? to : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

// Just past the closing quote of the quoted field that opens at `open`, or npos when it is not one:
// a quoted field is closed by a lone quote that its tab or line end follows. Finding that end reads
// no further than the first lone quote.
std::size_t QuotedFieldEnd(std::string_view text, std::size_t open)
{
    std::size_t at = open + 1;
    for (;;) {
        const std::size_t quote = Find(text, '"', at, text.size());
        if (quote == text.size())
            return std::string_view::npos;
        if (quote + 1 < text.size() && text[quote + 1] == '"') {
            at = quote + 2;
            continue;
        }
        return EndsField(text, quote + 1) ? quote + 1 : std::string_view::npos;
    }
}

// Reads rows of fields, handing on those within the block that can land and passing over the rest.
class TTabSeparatedReader {
public:
    TTabSeparatedReader(std::string_view text, const TFieldSink& land) : text_(text), land_(land) {}

    // Stops after the last row that can land: nothing after it can.
    void Read(int rows, int columns)
    {
        if (columns <= 0)
            return;
        for (int row = 0; row < rows && at_ < text_.size(); ++row) {
            bool fieldFollows = true;
            for (int col = 0; col < columns && fieldFollows; ++col)
                fieldFollows = ReadField(row, col);
            if (fieldFollows)
                SkipRestOfRow();
        }
    }

private:
    // Reads the field at at_ and hands it on; afterwards at_ is where the next field or row
    // starts. True when another field of the same row follows.
    bool ReadField(int row, int col)
    {
        if (at_ < text_.size() && text_[at_] == '"') {
            if (const std::size_t end = QuotedFieldEnd(text_, at_); end != std::string_view::npos) {
                field_.clear();
                for (std::size_t i = at_ + 1; i + 1 < end; ++i) {
                    field_ += text_[i];
                    if (text_[i] == '"')
                        ++i;
                }
                land_(row, col, field_);
                return FinishField(end);
            }
        }
        const std::size_t end = Find(text_, '\t', at_, LineEnd());
        std::size_t stop = end;
        // A carriage return before the line break belongs to it; before a tab, it is text.
        if (stop > at_ && text_[stop - 1] == '\r' && end == lineEnd_)
            --stop;
        land_(row, col, text_.substr(at_, stop - at_));
        return FinishField(end);
    }

    // Steps over what follows a field that ends at `end`: a tab, or the line end, "\r\n" or "\n".
    // True when another field of the same row follows.
    bool FinishField(std::size_t end)
    {
        at_ = end;
        if (at_ < text_.size() && text_[at_] == '\t') {
            ++at_;
            return true;
        }
        if (at_ < text_.size() && text_[at_] == '\r')
            ++at_;
        if (at_ < text_.size() && text_[at_] == '\n')
            ++at_;
        return false;
    }

    // Passes over the fields of the current row from at_ on. Only a field that starts with a quote
    // can hold a line break, so the row ends at its first line break unless a quote at a field's
    // start comes before it; only those quotes are looked at.
    void SkipRestOfRow()
    {
        std::size_t from = at_;
        for (;;) {
            const std::size_t lineEnd = LineEnd();
            const std::size_t quote = Find(text_, '"', from, lineEnd);
            if (quote == lineEnd) {
                FinishField(lineEnd);
                return;
            }
            from = quote + 1;
            if (quote != at_ && text_[quote - 1] != '\t')
                continue;
            const std::size_t end = QuotedFieldEnd(text_, quote);
            if (end == std::string_view::npos)
                continue;
            if (!FinishField(end))
                return;
            from = at_;
        }
    }

    // The first line break at or after at_, or the text's end. Kept while at_ stays before it, so
    // a row of many fields is searched for its line break once.
    std::size_t LineEnd()
    {
        if (lineEnd_ == std::string_view::npos || lineEnd_ < at_)
            lineEnd_ = Find(text_, '\n', at_, text_.size());
        return lineEnd_;
    }

    std::string_view text_;
    const TFieldSink& land_;
    std::size_t at_ = 0;
    std::size_t lineEnd_ = std::string_view::npos;
    std::string field_;
};

}

AnsiString TabSeparatedText(const TCopiedRows& rows)
{
    std::string out;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row > 0)
            out += '\n';
        for (std::size_t col = 0; col < rows[row].size(); ++col) {
            if (col > 0)
                out += '\t';
            AppendField(out, rows[row][col].Text.view());
        }
    }
    return AnsiString(std::move(out));
}

AnsiString HtmlTable(const TCopiedRows& rows)
{
    std::string out = "<table>\n";
    for (const auto& row : rows) {
        out += "<tr>";
        for (const TCopiedCell& cell : row) {
            out += "<td style=\"";
            AppendEscaped(out, CellStyle(cell));
            out += "\">";
            AppendEscaped(out, cell.Text.view());
            out += "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table>";
    return AnsiString(std::move(out));
}

void ReadTabSeparated(std::string_view text, int rows, int columns, const TFieldSink& land)
{
    TTabSeparatedReader(text, land).Read(rows, columns);
}

}
