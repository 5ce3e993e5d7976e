#include "VxGridClipboard.h"

#include "VxCellLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The quoted field starting at `at`, and where it ends, when it is one: closed by a lone quote
// that its tab or line end follows.
bool ReadQuoted(std::string_view text, std::size_t& at, std::string& field)
{
    std::string content;
    std::size_t i = at + 1;
    while (i < text.size()) {
        if (text[i] != '"') {
            content += text[i++];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '"') {
            content += '"';
            i += 2;
            continue;
        }
        if (!EndsField(text, i + 1))
            return false;
        field = std::move(content);
        at = i + 1;
        return true;
    }
    return false;
}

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

std::vector<std::vector<AnsiString>> ReadTabSeparated(std::string_view text)
{
    std::vector<std::vector<AnsiString>> rows;
    if (text.empty())
        return rows;
    std::vector<AnsiString> row;
    std::size_t at = 0;
    for (;;) {
        std::string field;
        if (at >= text.size() || text[at] != '"' || !ReadQuoted(text, at, field)) {
            std::size_t end = text.find_first_of("\t\n", at);
            if (end == std::string_view::npos)
                end = text.size();
            std::size_t stop = end;
            if (stop > at && text[stop - 1] == '\r' && (end == text.size() || text[end] == '\n'))
                --stop;
            field.assign(text.substr(at, stop - at));
            at = stop;
        }
        row.emplace_back(std::move(field));

        if (at < text.size() && text[at] == '\t') {
            ++at;
            continue;
        }
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
        rows.push_back(std::move(row));
        row.clear();
        if (at >= text.size())
            return rows;
    }
}

}
