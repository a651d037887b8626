/*
 * Holds the table of draw-command refusals and the message texts that several rows repeat. Each
 * RefusalCase is plain data: the family, the four parameter box texts, the domain tick with its
 * two box texts, and the expected first message line and caption. Everything is inline constexpr
 * and built from string literals, so the header can be included in several test files without
 * clashing definitions. Nothing here runs code; the rows are read by walking kSharedRefusals.
 */
#pragma once

// The refusals of the function window's draw command that plotvik-render gives alike, with the same
// message: the window's test and the renderer's test both run every case, so the two cannot drift apart.
// A case holds the boxes of the parameters tab as the window would; the renderer is given the same
// numbers as options (--a for the box of a and so on, an empty box as an option not given, --min and
// --max only while the restriction is ticked, whose boxes otherwise hold the family's design ends).

#include "model/family.h"

namespace plotvik::testing_support {

// a to d are texts, not numbers, so a case can hold a comma, a trailing "0," or an empty box;
// FractionalEmptyC expects an empty c to be refused just like c = 0.
struct RefusalCase {
    const char* name;
    FunctionFamily family;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
    bool ticked;
    const char* min;
    const char* max;
    /// The message's first line.
    const char* line;
    // The expected caption: in the table, number-format and too-large refusals carry kApp, domain
    // rules carry kDomain, and some rules of one family carry that family's name.
    const char* title;
};

// Captions and lines that recur across rows are kept here once, so rewording a message changes
// every row that expects it.
inline constexpr const char* kApp = "Plotvik";
inline constexpr const char* kDomain = "Definiční obor";
inline constexpr const char* kFractional = "Lineární lomená funkce";
inline constexpr const char* kRoot = "Odmocninná funkce";
inline constexpr const char* kTooLarge = "Příliš velké číslo na vykreslení grafu";
inline constexpr const char* kNotNumber = "Zadaný text není číslo";
inline constexpr const char* kNoDecimals = "Číslo nemůže obsahovat žádná desetinná místa";
// Expected wherever a domain box holds "n" or "-n" for a family that refuses an open end, as the
// OpenEnd rows show.
inline constexpr const char* kNoOpenEnd = "Nelze zadat nekonečno jako mez Df oboru této funkce.";
inline constexpr const char* kNotNatural = "Odmocnitel musí být přirozené číslo.";

namespace refusal_families {
    using F = FunctionFamily;

    // Worked rows: FractionalDegenerate has a·d = 2·2 = 4 and b·c = 4·1 = 4. The pole rows put the
    // pole -d/c on an end: c = 2, d = 4 gives -2, the minimum, and d = -4 gives 2, the maximum.
    // PowerZeroCommaMaximum shows that "0," reads as 0. The power index is refused at 11 and at
    // -11 alike. Unticked rows hold the family's design ends: -10 and 10 mostly, 0,001 to 10 for
    // the logarithm and 0 to 10 for the root.
    inline constexpr RefusalCase kSharedRefusals[] = {
        { "QuadraticZeroA", F::Quadratic, "0", "1", "1", "", false, "-10", "10",
            "Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.", "Kvadaratická funkce" },
        { "QuadraticDecimalParameter", F::Quadratic, "1", "2,5", "", "", false, "-10", "10", kNoDecimals, kApp },
        { "QuadraticDomainTooLarge", F::Quadratic, "1", "", "", "", true, "-10", "1000", kTooLarge, kApp },
        { "QuadraticOpenEnd", F::Quadratic, "1", "", "", "", true, "-n", "10", kNoOpenEnd, kDomain },
        { "LinearTypedDecimal", F::Linear, "1.5", "", "", "", false, "-10", "10", kNoDecimals, kApp },
        { "LinearPlusInfinityAsMinimum", F::Linear, "1", "", "", "", true, "n", "10",
            "Nelze zadat '+ nekonečno' jako minimum Df oboru.", kDomain },
        { "LinearMinusInfinityAsMaximum", F::Linear, "1", "", "", "", true, "-5", "-n",
            "Nelze zadat '- nekonečno' jako maximum Df oboru.", kDomain },
        { "LinearBothEndsOpen", F::Linear, "1", "", "", "", true, "-n", "n",
            "Nelze zadat '- nekonečno' i '+ nekonečno' zároveň jako meze Df oboru.", kDomain },
        { "PowerDecimalIndex", F::Power, "2,5", "", "", "", false, "-10", "10", kNoDecimals, kApp },
        { "PowerIndexTooLarge", F::Power, "11", "", "", "", false, "-10", "10", kTooLarge, kApp },
        { "PowerNegativeIndexTooLarge", F::Power, "-11", "", "", "", false, "-10", "10", kTooLarge, kApp },
        // x^-10 at 0,0001 is 10^40, beyond the numbers the properties are kept in.
        { "PowerValuesBeyondTheShownNumbers", F::Power, "-10", "", "", "", true, "0,0001", "1",
            "Hodnota funkce v Definičním oboru je příliš velká pro zobrazení.", kDomain },
        { "PowerZeroMinimum", F::Power, "-2", "", "", "", true, "0", "5",
            "Nelze zadat 0 jako minimum Df. Tato funkce prochází oborem reálných čísel bez 0.", kDomain },
        { "PowerZeroCommaMaximum", F::Power, "-1", "", "", "", true, "-5", "0,",
            "Nelze zadat 0 jako maximum Df. Tato funkce prochází oborem reálných čísel bez 0.", kDomain },
        { "PowerDomainEndTooLarge", F::Power, "2", "", "", "", true, "-20", "5", kTooLarge, kApp },
        { "PowerOpenEnd", F::Power, "2", "", "", "", true, "-5", "n", kNoOpenEnd, kDomain },
        { "ExponentialBaseOne", F::Exponential, "1", "", "", "", false, "-10", "10",
            "Exponecíální funkce nemůže být vykreslena.", kApp },
        { "ExponentialBaseZero", F::Exponential, "0", "", "", "", false, "-10", "10",
            "Exponecíální funkce nemůže být vykreslena.", kApp },
        { "ExponentialNegativeBase", F::Exponential, "-0,5", "", "", "", false, "-10", "10",
            "Exponecíální funkce nemůže být vykreslena.", kApp },
        { "ExponentialDomainEndTooLarge", F::Exponential, "2", "", "", "", true, "-1", "10,5", kTooLarge, kApp },
        { "LogarithmBaseOne", F::Logarithmic, "1", "", "", "", false, "0,001", "10",
            "Logaritmická funkce nemůže být vykreslena.", kApp },
        { "LogarithmNegativeBase", F::Logarithmic, "-2", "", "", "", false, "0,001", "10",
            "Logaritmická funkce nemůže být vykreslena.", kApp },
        { "LogarithmNegativeMinimum", F::Logarithmic, "2", "", "", "", true, "-1", "5",
            "Logaritmická funkce má definiční obor pouze (0,oo).", kDomain },
        { "LogarithmDomainEndTooLarge", F::Logarithmic, "2", "", "", "", true, "1", "20", kTooLarge, kApp },
        { "RootZeroIndex", F::Root, "0", "", "", "", false, "0", "10", kNotNatural, kRoot },
        { "RootNegativeIndex", F::Root, "-2", "", "", "", false, "0", "10", kNotNatural, kRoot },
        { "RootDecimalIndex", F::Root, "2,5", "", "", "", false, "0", "10", kNoDecimals, kApp },
        { "RootIndexTooLarge", F::Root, "12", "", "", "", false, "0", "10", kTooLarge, kApp },
        { "RootNegativeMinimum", F::Root, "2", "", "", "", true, "-1", "5",
            "Odmocninná funkce může mít definiční obor pouze", kDomain },
        { "FractionalZeroC", F::LinearFractional, "1", "2", "0", "3", false, "-10", "10",
            "Parametr c se nemůže rovnat 0.", kFractional },
        { "FractionalEmptyC", F::LinearFractional, "1", "2", "", "3", false, "-10", "10",
            "Parametr c se nemůže rovnat 0.", kFractional },
        { "FractionalDegenerate", F::LinearFractional, "2", "4", "1", "2", false, "-10", "10",
            "Nejde o lineární lomenou funkci    a × d    se nesmi rovnat    b × c.", kFractional },
        { "FractionalPoleAtMinimum", F::LinearFractional, "1", "0", "2", "4", true, "-2", "5",
            "Minimum Definičního oboru se rovná bodu", kDomain },
        { "FractionalPoleAtMaximum", F::LinearFractional, "1", "0", "2", "-4", true, "-5", "2",
            "Maximum Definičního oboru se rovná bodu", kDomain },
        { "FractionalOpenEnd", F::LinearFractional, "1", "0", "2", "3", true, "-n", "5", kNoOpenEnd, kDomain },
    };
} // namespace refusal_families

using refusal_families::kSharedRefusals;

} // namespace plotvik::testing_support
