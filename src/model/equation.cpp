#include "model/equation.h"

#include "model/number_text.h"

#include <initializer_list>

namespace plotvik {

namespace {

    /// A parameter as a line shows it: the value decides the shortenings and signs, the text is written.
    struct Term {
        double value = 0;
        std::string text;
    };

    Term singleTerm(float value) { return { value, formatSingle(value) }; }

    Term wholeTerm(std::int16_t value) { return { static_cast<double>(value), formatWhole(value) }; }

    // A list cell holds the parameter as the dialog wrote it; its value is the comma reading, and a
    // cell that does not read as a number counts as 0, as the dialogs count an empty box.
    Term cellTerm(const std::string& text) { return { localeNumber(text).value_or(0.0), text }; }

    std::string concat(std::initializer_list<std::string_view> parts)
    {
        std::string line;
        for (const std::string_view part : parts)
            line.append(part);
        return line;
    }

    /// The linear pieces Ax and Bs: A = 1 shortens to "x"; A = 0 drops Ax and B loses its "+".
    struct LinearPieces {
        std::string ax;
        std::string bs;
    };

    LinearPieces linearPieces(const Term& a, const Term& b)
    {
        LinearPieces pieces;
        if (a.value == 1) {
            pieces.ax = "x";
        } else if (a.value != 0) {
            pieces.ax = concat({ a.text, "x" });
        }
        pieces.bs = signedTerm(b.value, b.text);
        if (a.value == 0 && b.value > 0)
            pieces.bs = b.text;
        return pieces;
    }

    /// The window-style quadratic pieces: "+" before a positive A except 1, which shortens to
    /// "x^2"; B = 1 shortens to "+x", every other B (-1 included) keeps its number.
    struct QuadraticPieces {
        std::string ax2;
        std::string bx;
        std::string cs;
    };

    QuadraticPieces quadraticPieces(const Term& a, const Term& b, const Term& c)
    {
        QuadraticPieces pieces;
        if (a.value == 1) {
            pieces.ax2 = "x^2";
        } else {
            if (a.value > 0)
                pieces.ax2 = "+";
            pieces.ax2.append(a.text);
            pieces.ax2.append("x^2");
        }
        if (b.value == 1) {
            pieces.bx = "+x";
        } else if (b.value != 0) {
            pieces.bx = signedTerm(b.value, b.text);
            pieces.bx.push_back('x');
        }
        pieces.cs = signedTerm(c.value, c.text);
        return pieces;
    }

    std::string quadraticLine(const QuadraticPieces& p) { return concat({ " y = ", p.ax2, " ", p.bx, " ", p.cs }); }

    /// The legend's linear-fractional terms carry "+" when positive and are written plainly
    /// otherwise, a 0 included.
    std::string plusWhenPositive(const Term& t) { return t.value > 0 ? concat({ "+", t.text }) : t.text; }

} // namespace

std::string signedTerm(double value, std::string_view text)
{
    if (value > 0)
        return concat({ "+", text });
    if (value < 0)
        return std::string(text);
    return {};
}

std::string windowEquation(FunctionFamily family, const FunctionParams& params)
{
    const Term a = singleTerm(params.a);
    switch (family) {
    case FunctionFamily::Linear: {
        const Term b = wholeTerm(params.b);
        if (a.value == 0 && b.value == 0)
            return "y= 0x";
        const LinearPieces p = linearPieces(a, b);
        return concat({ " y = ", p.ax, " ", p.bs });
    }
    case FunctionFamily::Quadratic:
        return quadraticLine(quadraticPieces(a, wholeTerm(params.b), wholeTerm(params.c)));
    case FunctionFamily::Power:
        return concat({ " y = x^", a.text });
    case FunctionFamily::Exponential:
        return concat({ " y = ", a.text, "^x" });
    case FunctionFamily::Logarithmic:
        return concat({ " y = log ", a.text });
    case FunctionFamily::Root:
        return concat({ " y = ", a.text, ". odmocnina z X" });
    case FunctionFamily::LinearFractional: {
        const Term b = wholeTerm(params.b);
        const Term d = singleTerm(params.d);
        return concat({ " y = ( ", a.text, "x", signedTerm(b.value, b.text), ") / (", formatWhole(params.c), "x",
            signedTerm(d.value, d.text), ")" });
    }
    }
    return {};
}

std::optional<std::string> fullScreenEquation(FunctionFamily family, const FunctionParams& params)
{
    const std::string a = formatSingle(params.a);
    switch (family) {
    case FunctionFamily::Quadratic: {
        // Unlike the window line, A is always written and B = -1 shortens too.
        std::string bx;
        if (params.b == 1) {
            bx = "+x ";
        } else if (params.b == -1) {
            bx = "-x ";
        } else if (params.b != 0) {
            bx = signedTerm(params.b, formatWhole(params.b));
            bx.append("x ");
        }
        return concat({ "y = ", a, "x^2 ", bx, signedTerm(params.c, formatWhole(params.c)) });
    }
    case FunctionFamily::Power:
        return concat({ "y = x^", a });
    case FunctionFamily::Exponential:
        return concat({ "y = ", a, "^x" });
    case FunctionFamily::Logarithmic:
        return concat({ "y = log ", a });
    case FunctionFamily::Root:
        return concat({ "y = ", a, ". odmocnina z X" });
    case FunctionFamily::Linear:
    case FunctionFamily::LinearFractional:
        break;
    }
    return std::nullopt;
}

std::string legendEquation(FunctionFamily family, const LegendCells& cells)
{
    // A cell shortens and signs by the value it reads as, like the window's numbers: "1" writes
    // "x", "0" empties its term; only the window's whole-line "y= 0x" has no legend counterpart.
    const Term a = cellTerm(cells.a);
    switch (family) {
    case FunctionFamily::Linear: {
        const LinearPieces p = linearPieces(a, cellTerm(cells.b));
        return concat({ "y = ", p.ax, " ", p.bs, "    z: ", cells.domain });
    }
    case FunctionFamily::Quadratic: {
        std::string line = quadraticLine(quadraticPieces(a, cellTerm(cells.b), cellTerm(cells.c)));
        line.append("    z: ");
        line.append(cells.domain);
        return line;
    }
    case FunctionFamily::Power:
        return concat({ " y = x^", cells.a });
    case FunctionFamily::Exponential:
        return concat({ " y = ", cells.a, "^x" });
    case FunctionFamily::Logarithmic:
        return concat({ " y = Log (", cells.a, ") X" });
    case FunctionFamily::Root:
        return concat({ " y = ", cells.a, ". odmocnina z x" });
    case FunctionFamily::LinearFractional:
        return concat({ " y = (", cells.a, "x ", plusWhenPositive(cellTerm(cells.b)), ")/(", cells.c, "x ",
            plusWhenPositive(cellTerm(cells.d)), ")" });
    }
    return {};
}

} // namespace plotvik
