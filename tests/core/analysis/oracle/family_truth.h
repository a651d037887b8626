#pragma once

#include "analysis/oracle/interval_set.h"
#include "model/family.h"

#include <functional>
#include <optional>
#include <vector>

// What school mathematics says about the seven families on a given domain, worked out afresh from their
// formulas: the independent model the properties panel is checked against.
namespace plotvik::oracle {

/// The domain a function is looked at on: its natural domain, or an interval the user typed. An end is
/// infinite where the window allows an open end ("-n", "n").
struct DomainChoice {
    bool natural = true;
    double low = -kInfinity;
    double high = kInfinity;
};

enum class Trend { Increasing, Decreasing, Constant };
enum class Parity { Even, Odd, EvenAndOdd, Neither };

struct Point {
    double x = 0;
    double y = 0;
};

/// A minimum or a maximum: none, every point of a constant, or a value attained at the listed points.
struct Extreme {
    enum class Kind { None, EveryPoint, Points };
    Kind kind = Kind::None;
    double value = 0;
    std::vector<double> at;
};

/// How far a value the program computes in single precision may stray from the true value: an absolute part
/// (large terms cancelling) and a part relative to the value (a domain end kept in single precision moving
/// a steep curve).
struct Allowance {
    double absolute = 0;
    double relative = 0;
};

/// What is true of one function on one domain.
struct Truth {
    IntervalSet domain;
    IntervalSet range;
    /// The longest intervals on which the function increases (decreases); a turning point in the domain
    /// belongs to the pieces on both of its sides. A constant has none.
    std::vector<Interval> increasing;
    std::vector<Interval> decreasing;
    bool constant = false;
    Extreme minimum;
    Extreme maximum;
    bool boundedBelow = false;
    bool boundedAbove = false;
    bool oneToOne = false;
    Parity parity = Parity::Neither;
    /// The parabola's vertex, the even power's turning point or the root's starting point when the domain
    /// holds it; the hyperbola's centre when the domain reaches both branches.
    std::optional<Point> vertex;
    std::vector<double> verticalAsymptotes;
    std::vector<double> horizontalAsymptotes;
    /// A value the panel has to show lies beyond the single-precision range it shows numbers in.
    bool beyondSingleRange = false;
    /// What single-precision arithmetic may add to a shown value of the function.
    Allowance valueError;
    /// y at an x of the domain.
    std::function<double(double)> valueAt;
};

/// Nullopt when the windows draw nothing for these parameters on this domain: an exponent or root index
/// that is not a whole number of -10..10 (a root index also at least 1), a = 0 of the quadratic, a base
/// outside (0 ; 1) + (1 ; oo), c = 0 or a·d = b·c of the linear-fractional function; a domain that is no
/// interval, an end where the function is undefined, or beyond ±10 on the fine scale.
std::optional<Truth> truthOf(FunctionFamily family, const FunctionParams& params, const DomainChoice& domain);

} // namespace plotvik::oracle
