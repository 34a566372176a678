/*
 * Writes filled-in copies of a stored template into a text field, leaving the template untouched
 * for the next call.
 */
#include "common/TextReplace.h"

#include "common/MyUtil.h"
#include "engine/TextField.h"

namespace velmora {

TextReplace::TextReplace(engine::TextField& field, std::string baseText)
    : targetTextField_(field), baseText_(baseText.empty() ? std::string{field.html()} : std::move(baseText))
{
}

void TextReplace::replace(std::initializer_list<Placeholder> placeholders) const
{
    auto text = baseText_;
    for (const auto& [key, value] : placeholders) {
        // A key that is not found is skipped. Later keys are searched in text that already holds
        // the earlier values, so their order counts.
        if (const auto at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), value);
    }
    targetTextField_.setHtml(text);
}

void TextReplace::replaceTime(std::int64_t duration) const
{
    const auto [hours, minutes, seconds] = MyUtil::secToArray(duration);
    replace({{"AA", hours}, {"BB", minutes}, {"CC", seconds}});
}

}  // namespace velmora
