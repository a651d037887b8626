#pragma once

#include "model/domain.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotvik {

/// One run of an equation box's rich text: UTF-8 text in one type size at one vertical offset.
struct RichRun {
    std::string text;
    /// Type size in points; nullopt keeps the box's own font size.
    std::optional<double> pointSize;
    /// Vertical offset of the baseline in twips: > 0 raised, < 0 lowered.
    int offsetTwips = 0;

    bool operator==(const RichRun&) const = default;
};

/// The displayed form of an equation line: its runs in reading order. No run is empty.
using RichText = std::vector<RichRun>;

/// The runs' texts joined, i.e. the text the box holds.
std::string plainText(const RichText& text);

/// Turns the plain equation text of one rich-text box into its displayed form: drops the "^" and the
/// character after it (for the logarithm the two characters after the "g"), puts the exponent or base
/// there in small raised or lowered type, and appends the domain tail in small type.
///
/// Positions count characters, not bytes. A text without a cut character uses the cut position of
/// the box's previous call (0 at first), clamped to the text's length; nothing of such a text is
/// replaced, since the characters there belong to no exponent. Keep one formatter per box.
class EquationFormatter {
public:
    /// Raises a "2" (8 pt, +50 twips) at the "^2"; domain tail when a restriction is in force.
    RichText formatQuadraticLine(std::string_view text, const DomainState& domain);

    /// Raises n (8 pt, +50 twips) in place of the exponent; domain tail when a restriction is in force.
    RichText formatPowerLine(std::string_view text, int n, const DomainState& domain);

    /// Raises the first parameter as typed (8 pt, +50 twips) in place of the exponent; no tail.
    RichText formatTypedExponentLine(std::string_view text, std::string_view typedFirstParameter);

    /// Raises an "x" (8 pt, +60 twips) in place of the "^x"; domain tail when a restriction is in force.
    RichText formatExponentialLine(std::string_view text, const DomainState& domain);

    /// Lowers " (base) " (8 pt, -80 twips) after the "g" of "log", then appends "X" with the domain
    /// when a restriction is in force, then "    z: " & tail when tail is not empty.
    RichText formatLogarithmLine(
        std::string_view text, std::string_view base, std::string_view tail, const DomainState& domain);

    /// The cut position (in characters) of the last call that found one; 0 before any.
    int rememberedCut() const { return m_cut; }

private:
    int m_cut = 0;
};

} // namespace plotvik
