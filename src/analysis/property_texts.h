#pragma once

#include <string_view>

// Every fixed text the properties analysis shows, in one place. The texts are shown exactly as they are
// here, blanks and all: several differ from a neighbour only by a blank, a capital or a full stop, and
// each window shows its own form, so they must not be merged or trimmed.
namespace plotvik::analysis::texts {

// ---- notation shared by the families --------------------------------------------------------------------

// The summaries break their lines the way the windows' labels expect.
inline constexpr std::string_view kLineBreak = "\r\n";

inline constexpr std::string_view kReals = "IR";
inline constexpr std::string_view kRealsTrailingBlank = "IR ";
inline constexpr std::string_view kRealsWithoutZero = "IR \\ {0}";
// Followed by the excluded value and "}".
inline constexpr std::string_view kRealsWithoutOpening = "IR \\ {";

inline constexpr std::string_view kPlusInfinity = "oo";
inline constexpr std::string_view kSignedPlusInfinity = "+oo";
inline constexpr std::string_view kMinusInfinity = "-oo";
inline constexpr std::string_view kMinusInfinityTrailingBlank = "-oo ";

inline constexpr std::string_view kPositiveReals = "(0;oo)";
inline constexpr std::string_view kPositiveRealsTrailingBlank = "(0;oo) ";
inline constexpr std::string_view kPositiveRealsSpaced = "(0 ; oo)";
inline constexpr std::string_view kNonNegativeReals = "<0;oo)";
inline constexpr std::string_view kNonNegativeRealsTrailingBlank = "<0;oo) ";
inline constexpr std::string_view kNonNegativeRealsSpaced = "<0 ; oo)";
inline constexpr std::string_view kNonPositiveReals = "(-oo;0>";
inline constexpr std::string_view kNegativeReals = "(-oo;0)";
// The two halves of the axis without 0, each on its own: a function monotonic on each half need not be
// monotonic on both together.
inline constexpr std::string_view kEachHalfWithoutZero = "(-oo ; 0) + (0 ; oo)";

inline constexpr std::string_view kZero = "0";
inline constexpr std::string_view kOne = "1";
inline constexpr std::string_view kOneSet = "{1}";
inline constexpr std::string_view kOrigin = "[0;0]";
inline constexpr std::string_view kPointZeroOne = "[0;1]";

// ---- the refusal of a domain whose values the panel cannot show ----------------------------------------

inline constexpr std::string_view kValueTooLarge = "Hodnota funkce v Definičním oboru je příliš velká pro zobrazení.";
inline constexpr std::string_view kChangeTheDomain = "Změňte prosím Definiční obor.";

// ---- words shared by the families -----------------------------------------------------------------------

// Some windows start these answers with a capital and some do not.
inline constexpr std::string_view kIsNot = "není";
inline constexpr std::string_view kIsNotCapital = "Není";
inline constexpr std::string_view kHasNone = "nemá";
inline constexpr std::string_view kHasNoneCapital = "Nemá";
inline constexpr std::string_view kWholeDomain = "v celém Df";
inline constexpr std::string_view kWholeDomainCapital = "V celém Df";
inline constexpr std::string_view kEveryX = "v každém x z Df";
inline constexpr std::string_view kEveryXLeadingBlank = " v každém x z Df";
inline constexpr std::string_view kAllX = "pro všechna x z Df";

// Captions beside the extremes and the centre.
inline constexpr std::string_view kMinimumCaption = " Minimum v:";
inline constexpr std::string_view kMaximumCaption = " Maximum v:";
inline constexpr std::string_view kCentreCaption = "Střed v: ";

// ---- lines: the linear function, the power 1, the root 1 and the constants ------------------------------

// Followed by the whole value b and "]".
inline constexpr std::string_view kLineThroughPoint = "Grafem je přímka procházející bodem: [0;";
// Closes kLineThroughPoint and adds the bounded line's summary.
inline constexpr std::string_view kLineThroughPointEnd = "]\r\nFunkce je shora i zdola omezená. Je to funkce prostá.";
inline constexpr std::string_view kLineUnbounded = "Není shora ani zdola omezená. Je to funkce prostá.";
inline constexpr std::string_view kLineBounded = "Funkce je shora i zdola omezená. Je to funkce prostá.";
// A line on a domain with one open end: bounded towards the typed end only.
inline constexpr std::string_view kLineBoundedBelowOnly = "Funkce je zdola omezená, shora není. Je to funkce prostá.";
inline constexpr std::string_view kLineBoundedAboveOnly = "Funkce je shora omezená, zdola není. Je to funkce prostá.";
inline constexpr std::string_view kLineOnly = "Grafem je přímka.";
inline constexpr std::string_view kLineParallel = "Grafem je přímka rovnoběžná s osou x.";
// Followed by the constant value and "]".
inline constexpr std::string_view kConstantThroughPoint = "Procházející bodem: [0;";
inline constexpr std::string_view kConstantBounded = "Je omezená. Je konstantní.";
// A constant on a domain that does not reach the y axis: no point [0;c] to name.
inline constexpr std::string_view kConstantAwayFromAxis
    = "Grafem je přímka rovnoběžná s osou x.\r\nJe omezená. Je konstantní.";

// ---- boundedness ----------------------------------------------------------------------------------------

// The parabola's summary is one of the bounded halves, a line break and one of the unbounded halves.
inline constexpr std::string_view kBoundedBelow = "zdola omezená,";
inline constexpr std::string_view kUnboundedAbove = "není shora omezená";
inline constexpr std::string_view kBoundedAbove = "shora omezená,";
inline constexpr std::string_view kUnboundedBelow = "není zdola omezená";
inline constexpr std::string_view kFunctionBoundedBothWays = "Funkce je omezená shora i zdola.";
// The powers on a restricted domain show it without the full stop.
inline constexpr std::string_view kFunctionBoundedBothWaysNoStop = "Funkce je omezená shora i zdola";
inline constexpr std::string_view kBoundedBothWays = "Je omezená shora i zdola.";
inline constexpr std::string_view kUnboundedBothWays = "Není omezená shora ani zdola.";
inline constexpr std::string_view kIsOneToOne = "Je prostá.";

// ---- powers ---------------------------------------------------------------------------------------------

inline constexpr std::string_view kPowerEvenSummary = "Funkce je sudá. Není prostá.\r\nJe omezena zdola, shora není.";
inline constexpr std::string_view kPowerOddNegativeSummary
    = "Funkce je lichá. Je prostá.\r\nNení omezena zdola ani shora.";
// The positive odd powers have no full stop after "prostá".
inline constexpr std::string_view kPowerOddPositiveSummary
    = "Funkce je lichá. Je prostá\r\nNení omezena zdola ani shora.";
inline constexpr std::string_view kPowerConstantSummary
    = "Grafem je přímka rovnoběžná s osou x.\r\nProcházející bodem: [0;1]\r\nJe omezená. Je konstantní.";
inline constexpr std::string_view kPowerEvenBoundedSummary = "Funkce je sudá.\r\nFunkce je omezená shora i zdola";
// Parity needs a domain symmetric about 0: on any other domain an even or odd power is neither.
inline constexpr std::string_view kPowerNeitherBoundedSummary
    = "Funkce není sudá ani lichá.\r\nFunkce je omezená shora i zdola";
inline constexpr std::string_view kPowerNeitherNotOneToOneSummary
    = "Funkce není sudá ani lichá. Není prostá.\r\nJe omezena zdola, shora není.";
inline constexpr std::string_view kPowerNeitherOneToOneSummary
    = "Funkce není sudá ani lichá. Je prostá.\r\nNení omezena zdola ani shora.";

// ---- roots ----------------------------------------------------------------------------------------------

// The roots of index 0 and below have no summary on the natural domain; the empty text clears the
// previous one.
inline constexpr std::string_view kRootEmptySummary = "";
// A root of index 2 and above on its natural domain <0 ; oo).
inline constexpr std::string_view kRootSummary
    = "Není sudá ani lichá. Funkce je zdola omezená, shora není.\r\nJe rostoucí tedy prostá.";
inline constexpr std::string_view kRootRestrictedSummary
    = "Není sudá ani lichá. Funkce je omezená.\r\nJe rostoucí tedy prostá.";

// ---- exponentials ---------------------------------------------------------------------------------------

inline constexpr std::string_view kExpIncreasingSummary
    = "Není sudá ani lichá. Funkce je zdola omezená. Je rostoucí tedy prostá. Graf prochází bodem [0;1]. "
      "Osa x je asymptotou grafu.";
inline constexpr std::string_view kExpDecreasingSummary
    = "Funkce není sudá ani lichá. Funkce je zdola omezená. Je klesající tedy prostá. Graf prochází bodem "
      "[0;1]. Osa x je asymptotou grafu.";
// On a bounded domain the x axis is no asymptote, and [0;1] lies on the graph only when the domain holds 0.
// Bounded on both sides there, like the decreasing one: "zdola omezená" alone would hide the maximum.
inline constexpr std::string_view kExpBoundedIncreasingSummary
    = "Není sudá ani lichá. Funkce je omezená. Je rostoucí tedy prostá.";
inline constexpr std::string_view kExpBoundedDecreasingSummary
    = "Funkce není sudá ani lichá. Funkce je omezená. Je klesající tedy prostá.";
inline constexpr std::string_view kExpThroughPointSentence = " Graf prochází bodem [0;1].";

// ---- logarithms: the summary is three of these lines ----------------------------------------------------

inline constexpr std::string_view kLogUnbounded = "Není sudá ani lichá. Funkce není omezená zdola ani shora.";
inline constexpr std::string_view kLogBounded = "Není sudá ani lichá. Funkce je omezená.";
inline constexpr std::string_view kLogIncreasingThroughPoint = "Je rostoucí tedy prostá. Graf prochází bodem [1;0].";
inline constexpr std::string_view kLogDecreasingThroughPoint = "Je klesající tedy prostá. Graf prochází bodem [1;0].";
inline constexpr std::string_view kLogIncreasing = "Je rostoucí tedy prostá.";
inline constexpr std::string_view kLogDecreasing = "Je klesající tedy prostá.";
inline constexpr std::string_view kLogAsymptote = "Osa Y je asymptotou grafu.";

// ---- linear-fractional functions ------------------------------------------------------------------------

inline constexpr std::string_view kHyperbola = "Grafem je hyperbola.";
inline constexpr std::string_view kHyperbolaPiece = "Grafem je část hyperboly.";
// The asymptotes line: kAsymptotesX, x0, kAsymptotesY, y0.
inline constexpr std::string_view kAsymptotesX = "Asymptoty x= ";
inline constexpr std::string_view kAsymptotesY = "   , y= ";
// A bounded domain around the pole: the vertical asymptote is the only one, followed by x0.
inline constexpr std::string_view kAsymptoteX = "Asymptota x= ";

} // namespace plotvik::analysis::texts
