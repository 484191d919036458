#pragma once

#include "engine/scene/Component.h"
#include "game/graphs/NodeData.h"

#include <unordered_map>

namespace Quorvel {

/// Nodes and links, indexed on first use.
class Graph {
public:
    struct Entry {
        Engine::Ref<NodeData> node; // the first with this GUID
        std::vector<std::size_t> leaving, entering;
    };

    const Entry& Find(const std::string& guid);
    void Changed() { _index.clear(); }

    std::vector<Engine::Ref<NodeData>> nodes;
    std::vector<NodeLinkData> links;

private:
    std::unordered_map<std::string, Entry> _index;
};

/// A holder of a graph, with the look-ups on it. Results are in list order. `isSource` asks for the links that leave
/// the node rather than enter it, and an empty port name matches every port.
class IDataContainer {
public:
    virtual Graph& GetGraph() = 0;
    virtual Engine::Object& AsObject() = 0;

    const std::vector<Engine::Ref<NodeData>>& Nodes() { return GetGraph().nodes; }
    void SetNodes(const std::vector<Engine::Ref<NodeData>>& nodes);
    const std::vector<NodeLinkData>& NodeLinks() { return GetGraph().links; }
    void SetNodeLinks(const std::vector<NodeLinkData>& links);

    /// Throws when there is none, or it is no `T`.
    template <class T = NodeData>
    T& GetNodeData(const std::string& guid) {
        return Cast<T>(Node(guid));
    }

    /// Null when there is none.
    const NodeLinkData* GetNodeLink(const std::string& guid, std::string_view portName, bool isSource);
    std::vector<const NodeLinkData*> GetNodeLinkAll(const std::string& guid, std::string_view portName, bool isSource);
    std::vector<const NodeLinkData*> GetNodeLinks(const std::string& guid, std::string_view portName, bool isSource) {
        return GetNodeLinkAll(guid, portName, isSource);
    }

    /// The node at the far end of the first such link; null when there is none.
    NodeData* GetNodeLinkedData(const std::string& guid, std::string_view portName, bool isSource);

    /// Each once, in the order of the nodes.
    template <class T = NodeData>
    std::vector<Engine::Ref<T>> GetNodeLinkedDatas(const std::string& guid, std::string_view portName, bool isSource) {
        return CastAll<T>(LinkedNodes(guid, portName, isSource));
    }

    /// The roots: the nodes that no link enters.
    template <class T = NodeData>
    std::vector<Engine::Ref<T>> FirstNodeDatas() {
        return CastAll<T>(Roots());
    }

    /// Walks back along first entering links; null when they run in a circle.
    NodeData* GetRootNodeData(const std::string& guid);

protected:
    ~IDataContainer() = default;

    template <class T>
    static void DescribeGraph(Engine::Type<T>& type) {
        type.Field("_nodes", &IDataContainer::Nodes, &IDataContainer::SetNodes)
            .Field("_nodeLinks", &IDataContainer::NodeLinks, &IDataContainer::SetNodeLinks)
            .Property("Nodes", &IDataContainer::Nodes)
            .Property("NodeLinks", &IDataContainer::NodeLinks);
    }

private:
    NodeData& Node(const std::string& guid);
    std::vector<NodeData*> LinkedNodes(const std::string& guid, std::string_view portName, bool isSource);
    std::vector<NodeData*> Roots();

    template <class T>
    static T& Cast(NodeData& node) {
        if (T* cast = dynamic_cast<T*>(&node))
            return *cast;
        throw Engine::Error("The node '{}' is no {}", node.Guid, Engine::BareName(typeid(T)));
    }

    template <class T>
    static std::vector<Engine::Ref<T>> CastAll(const std::vector<NodeData*>& nodes) {
        std::vector<Engine::Ref<T>> all;
        all.reserve(nodes.size());
        for (NodeData* node : nodes)
            all.emplace_back(Cast<T>(*node));
        return all;
    }
};

class GraphAsset : public Engine::Asset, public IDataContainer {
public:
    static void Describe(Engine::Type<GraphAsset>& type);

    Graph& GetGraph() final { return _graph; }
    Engine::Object& AsObject() final { return *this; }

private:
    Graph _graph;
};

/// A graph in a scene, and its reader. The look-ups use its own graph even when it reads an asset's.
class GraphComponent : public Engine::Component, public IDataContainer, public IGraphReader {
public:
    static void Describe(Engine::Type<GraphComponent>& type);

    Graph& GetGraph() final { return _graph; }
    Engine::Object& AsObject() final { return *this; }
    bool UseAsset() const { return _useAsset; }
    Engine::Ref<Quorvel::GraphAsset> GraphAsset() const { return _graphAsset; }

    virtual void ReadGraph() = 0;

private:
    bool _useAsset = false;
    Engine::Ref<Quorvel::GraphAsset> _graphAsset;
    Graph _graph;
};

} // namespace Quorvel
