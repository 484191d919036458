/*
 * Changes or compares a ScriptableFloat using a constant that content supplies as text. Both nodes
 * read the variable, turn the text into a float with ParseConstant and pick the operation with
 * GetOperator. A bad constant, an unknown operator or a non-finite result throws, in the operator
 * node before SetValue and Complete are reached.
 */
#include "game/interactions/VariableNodes.h"

#include "game/core/ScriptableVariables.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quorvel {

namespace {

float ParseConstant(const std::string& constant) {
    std::string text = constant;
    // from_chars expects a dot whatever the locale, so "1,5" becomes 1.5. A comma is thus a
    // decimal mark and not a thousands separator: "1,000" reads as 1, and "1,000.5" is refused.
    std::replace(text.begin(), text.end(), ',', '.');
    text.erase(text.find_last_not_of(" \t") + 1).erase(0, text.find_first_not_of(" \t"));
    // from_chars does not accept a leading plus sign, so it is stepped over.
    const char *begin = text.data() + (text.starts_with('+') ? 1 : 0), *end = text.data() + text.size();
    float number = 0;
    const auto parsed = std::from_chars(begin, end, number);
    // Text left over after the number, as in "3x", is refused, and so are blank text, overflow and
    // "inf", which from_chars would parse.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number))
        throw Engine::Error("The Constant '{}' is not a number", constant);
    return number;
}

} // namespace

void VariableOperatorNodeData::Execute(IDataContainer& data) {
    // A variable of another kind is left alone and the node still completes, whereas
    // VariableCheckNodeData throws.
    if (auto* variable = Variable.As<ScriptableFloat>()) {
        const float result = Result(variable->Value());
        // Dividing by 0 gives an infinity or NaN, which is caught here.
        if (!std::isfinite(result))
            throw Engine::Error("The result for '{}' is not a finite number", variable->Name());
        variable->SetValue(result);
    }
    Complete(data);
}

float VariableOperatorNodeData::Result(float value) const {
    const float constant = ParseConstant(Constant);
    switch (GetOperator()) {
    case ArithmeticOperator::Add: return constant + value;
    case ArithmeticOperator::Substract: return value - constant;
    case ArithmeticOperator::Multiply: return constant * value;
    case ArithmeticOperator::Divide: return value / constant;
    case ArithmeticOperator::Assign: return constant;
    }
    throw Engine::Error("There is no Operator {}", Operator);
}

bool VariableCheckNodeData::Evaluate() {
    const auto* variable = Variable.As<ScriptableFloat>();
    if (!variable)
        throw Engine::Error("The Variable is no ScriptableFloat");
    const float value = variable->Value(), constant = ParseConstant(Constant);
    // The tolerance applies to the two equality tests; the ordering ones compare the floats
    // exactly.
    const bool equal = Engine::Approximately(value, constant);
    switch (GetOperator()) {
    case BooleanOperator::Equals: return equal;
    case BooleanOperator::NotEquals: return !equal;
    case BooleanOperator::Greater: return value > constant;
    case BooleanOperator::Lesser: return value < constant;
    case BooleanOperator::GreaterOrEqual: return value >= constant;
    case BooleanOperator::LesserOrEqual: return value <= constant;
    }
    throw Engine::Error("There is no Operator {}", Operator);
}

} // namespace Quorvel
