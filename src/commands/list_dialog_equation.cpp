#include "commands/list_dialog_equation.h"

#include "model/equation.h"
#include "model/number_text.h"

namespace plotvik {

namespace {

    /// A parameter as the line shows it: the value decides the shortenings and signs, the text is written.
    struct Term {
        double value = 0;
        std::string text;
    };

    /// a and b are written as typed; an empty box and a lone sign stand for 0.
    Term typedTerm(const std::string& typed)
    {
        const std::string text = typed.empty() || typed == "-" ? std::string("0") : typed;
        return { localeNumber(text).value_or(0.0), text };
    }

    /// c and d are written as the numbers they read.
    Term numberTerm(const std::string& typed)
    {
        const double value = localeNumber(typed).value_or(0.0);
        return { value, formatDouble(value) };
    }

    std::string signedOf(const Term& term) { return signedTerm(term.value, term.text); }

    /// "y = " & Ax & " " & Bs: A = 1 shortens to "x"; A = 0 drops Ax and a positive B loses its "+".
    std::string linearLine(const Term& a, const Term& b)
    {
        std::string ax;
        if (a.value == 1)
            ax = "x";
        else if (a.value != 0)
            ax = a.text + "x";
        const std::string bs = a.value == 0 && b.value > 0 ? b.text : signedOf(b);
        return "y = " + ax + " " + bs;
    }

    /// Ax^2 & " " & Bx & " " & Cs, with "x^2" for A = 1, "+x" for B = 1 and empty terms for 0.
    std::string quadraticTerms(const Term& a, const Term& b, const Term& c)
    {
        std::string ax2;
        if (a.value == 1)
            ax2 = "x^2";
        else if (a.value != 0)
            ax2 = a.text + "x^2";
        std::string bx;
        if (b.value == 1)
            bx = "+x";
        else if (b.value != 0)
            bx = signedOf(b) + "x";
        return ax2 + " " + bx + " " + signedOf(c);
    }

    /// The lines the two kinds of dialog share; `properties` picks the function-properties dialog's forms.
    std::string equationOf(
        FunctionFamily family, const Term& a, const Term& b, const Term& c, const Term& d, bool properties)
    {
        switch (family) {
        case FunctionFamily::Linear:
            return linearLine(a, b);
        case FunctionFamily::Quadratic:
            return (properties ? " y = " : "y = ") + quadraticTerms(a, b, c);
        case FunctionFamily::Power:
            return " y = x^" + a.text;
        case FunctionFamily::Exponential:
            return " y = " + a.text + "^x";
        case FunctionFamily::Logarithmic:
            return (properties ? " y = Log " : " y = Log") + a.text;
        case FunctionFamily::Root:
            return " y = " + a.text + ". odmocnina z X";
        case FunctionFamily::LinearFractional:
            if (properties)
                return " y = (" + a.text + "x " + signedOf(b) + ")/(" + c.text + "x " + signedOf(d) + ")";
            return " y = ( " + a.text + "x" + signedOf(b) + ") / (" + c.text + "x" + signedOf(d) + ")";
        }
        return {};
    }

} // namespace

std::string dialogEquation(FunctionFamily family, const TypedParameters& typed)
{
    return equationOf(family, typedTerm(typed.a), typedTerm(typed.b), numberTerm(typed.c), numberTerm(typed.d), false);
}

std::string rowEquation(FunctionFamily family, const TypedParameters& typed)
{
    const std::string a = typedTerm(typed.a).text;
    if (family == FunctionFamily::Exponential)
        return "y = " + a + "^x";
    if (family == FunctionFamily::Logarithmic)
        return "y = Log(" + a + ") X";
    return dialogEquation(family, typed);
}

std::string propertiesEquation(FunctionFamily family, const TypedParameters& cells)
{
    return equationOf(family, typedTerm(cells.a), numberTerm(cells.b), numberTerm(cells.c), numberTerm(cells.d), true);
}

} // namespace plotvik
