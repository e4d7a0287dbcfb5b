/*
 * Splits marked-up text into runs of one colour or one icon, and makes plain text fit to pass
 * through that splitting unchanged. ParseMarkup finds the tags and hands text and tags in order to
 * a Parser, which holds the open colours as a stack. StripMarkup joins the text of the runs, while
 * PlainText writes the very tag that the Parser turns back into "<".
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>

namespace engine
{
namespace
{
constexpr std::string_view lessThanTag = "lt";

// Lighter than their names suggest, since all text stands on a dark outline.
constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"green", {0xA8F062}},  {"red", {0xFF8478}},  {"yellow", {0xFFD23F}},
    {"orange", {0xFFAE4F}}, {"blue", {0x7FD3FF}}, {"purple", {0xD3A6FF}},
    {"white", {0xFFFFFF}},  {"grey", {0xC3C6D2}}, {"lightblue", {0xB4E6FF}}};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view Unquoted(std::string_view value)
{
    // Ends at the second quote, so `"crit" index=0` gives `crit`. Without a second quote the rest
    // of the value is taken.
    return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : value;
}

std::optional<Color> ReadColor(std::string_view value)
{
    for (const auto& [name, color] : namedColors)
        if (name == value)
            return color;
    // Only "#" and six digits are passed on, so an eight-digit colour loses its last two.
    return Color::Parse(value.substr(0, 7));
}

class Parser
{
public:
    void AddText(std::string_view text)
    {
        if (text.empty())
            return;
        const auto color = colors.empty() ? std::nullopt : colors.back();
        // Text joins the last run if the colour is the same and that run is no icon, so "a<lt>b"
        // yields the single run "a<b".
        if (runs.empty() || runs.back().sprite || runs.back().color != color)
            runs.push_back({.color = color});
        runs.back().text += text;
    }

    void AddTag(std::string_view tag)
    {
        // Without "=" the whole tag is the name and the value is empty; the limits keep substr
        // within the tag.
        const std::size_t equals = std::min(tag.find('='), tag.size());
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
        // An unreadable colour is pushed as well, as no colour, so that its closing tag does not
        // end the colour around it.
        if (name == "color")
            colors.push_back(ReadColor(Unquoted(value)));
        else if (name == "/color" && !colors.empty())
            colors.pop_back();
        else if (name == "sprite")
            AddSprite(value);
        else if (name == "br")
            AddText("\n");
        else if (name == lessThanTag)
            AddText("<");
    }

    std::vector<TextRun> runs;

private:
    void AddSprite(std::string_view value)
    {
        // Stays -1 unless the value starts with a number, and a negative number adds no icon.
        int index = -1;
        std::from_chars(value.data(), value.data() + value.size(), index);
        const std::string_view name = Unquoted(value);
        if (index >= 0)
            runs.push_back({.sprite = index});
        else if (value.starts_with('"') && !name.empty() && std::ranges::all_of(name, IsLetter))
            runs.push_back({.sprite = 0, .spriteName = std::string(name)});
    }

    std::vector<std::optional<Color>> colors;
};
}

std::vector<TextRun> ParseMarkup(std::string_view markup)
{
    Parser parser;
    // Each pass removes at least the "<" it found, so the loop ends.
    for (std::size_t open = 0; (open = markup.find('<')) != std::string_view::npos;)
    {
        parser.AddText(markup.substr(0, open));
        markup.remove_prefix(open + 1);
        // A "<" before anything but a letter or "/" is ordinary text, as in "5 < 6".
        if (markup.empty() || !(IsLetter(markup[0]) || markup[0] == '/'))
        {
            parser.AddText("<");
        }
        else if (const std::size_t end = markup.find_first_of("<>"); end < markup.size() && markup[end] == '>')
        {
            parser.AddTag(markup.substr(0, end));
            markup.remove_prefix(end + 1);
        }
        else // Never closed: drop the word that it began.
        {
            // The space, line break or "<" that ends the word is kept: "<b hello" leaves " hello".
            markup.remove_prefix(std::min(markup.find_first_of(" \n<"), markup.size()));
        }
    }
    parser.AddText(markup);
    return std::move(parser.runs);
}

std::string StripMarkup(std::string_view markup)
{
    std::string text;
    // Icons have no text and vanish; a `<br>` remains as a line break.
    for (const TextRun& run : ParseMarkup(markup))
        text += run.text;
    return text;
}

std::string PlainText(std::string_view text)
{
    std::string markup;
    for (const char character : text)
    {
        markup += character;
        // Only "<" can begin a tag, so ">" needs no change: "a<b>" becomes "a<lt>b>".
        if (character == '<')
            markup.append(lessThanTag).push_back('>');
    }
    return markup;
}

std::string FillPattern(std::string pattern, std::string_view value)
{
    constexpr std::string_view blank = "{0}";
    // The search goes on after the inserted value, so a value that itself contains "{0}" is not
    // filled again, which would never end.
    for (auto at = pattern.find(blank); at != std::string::npos; at = pattern.find(blank, at + value.size()))
        pattern.replace(at, blank.size(), value);
    return pattern;
}
}
