#pragma once

#include "game/graphs/NodeData.h"

namespace Quorvel {

enum class ArithmeticOperator { Add, Substract, Multiply, Divide, Assign };

/// A node that sets a designer variable against a constant.
template <class Parent, class OperatorKind>
class VariableNode : public Parent {
public:
    static void Describe(Engine::Type<VariableNode>& type) {
        // Content gives the operator by name, or as a number whose fraction is dropped.
        const auto setOperator = [](VariableNode& node, const Engine::Value& value) {
            node.Operator = static_cast<float>(
                value.IsNumber() ? value.AsNumber() : Engine::ReadEnum(value, Engine::EnumNames<OperatorKind>()));
        };
        type.template Base<NodeData>()
            .Field("Variable", &VariableNode::Variable)
            .Field("Operator", &VariableNode::Operator, setOperator)
            .Field("Constant", &VariableNode::Constant);
    }

    Engine::Ref<Engine::Asset> Variable;
    float Operator = 0;
    std::string Constant; // its decimal mark is "." or ",", on every device

protected:
    OperatorKind GetOperator() const { return static_cast<OperatorKind>(glm::clamp(Operator, -1.f, 100.f)); }
};

/// A result that is not finite is an error, and leaves the variable alone.
class VariableOperatorNodeData final : public VariableNode<ReadableNodeData, ArithmeticOperator> {
public:
    void Execute(IDataContainer& data) override;

private:
    float Result(float value) const;
};

class VariableCheckNodeData final : public VariableNode<ConditionNodeData, ConditionNodeData::BooleanOperator> {
public:
    bool Evaluate() override;
};

} // namespace Quorvel
