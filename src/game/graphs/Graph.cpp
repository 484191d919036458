/*
 * Answers look-ups on a graph of nodes and links through an index by GUID, which is built at the
 * first question and thrown away when the nodes or links are set. Find is the base: the link
 * look-ups read its lists of positions, and the node look-ups follow those links to their far
 * ends. Code that edits the public vectors directly must call Changed, or the index goes on
 * describing the old lists.
 */
#include "game/graphs/Graph.h"

#include <algorithm>

namespace Quorvel {

namespace {

bool HasPort(const NodeLinkData& link, std::string_view portName, bool isSource) {
    // The port is compared at the near end, the one at the node asked about, while FarEnd gives
    // the node at the other.
    return portName.empty() || portName == (isSource ? link.SourcePortName : link.TargetPortName);
}

const std::string& FarEnd(const NodeLinkData& link, bool isSource) {
    return isSource ? link.TargetNodeGuid : link.SourceNodeGuid;
}

} // namespace

// The reference stays valid while other GUIDs are looked up, since an unordered_map does not move
// its elements, but not past Changed.
const Graph::Entry& Graph::Find(const std::string& guid) {
    if (_index.empty()) {
        // Walked backwards so that the first node with a GUID is written last and wins over later
        // duplicates.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
            if (*node)
                _index[(*node)->Guid].node = *node;
        for (std::size_t i = 0; i < links.size(); ++i) {
            _index[links[i].SourceNodeGuid].leaving.push_back(i);
            _index[links[i].TargetNodeGuid].entering.push_back(i);
        }
    }
    // An unknown GUID gets an empty entry, so callers see a null node and no links instead of a
    // failure.
    return _index[guid];
}

void IDataContainer::SetNodes(const std::vector<Engine::Ref<NodeData>>& nodes) {
    GetGraph().nodes = nodes;
    GetGraph().Changed();
}

void IDataContainer::SetNodeLinks(const std::vector<NodeLinkData>& links) {
    GetGraph().links = links;
    // The index holds positions in the old list, which could now point at other links or past the
    // end.
    GetGraph().Changed();
}

NodeData& IDataContainer::Node(const std::string& guid) {
    if (NodeData* node = GetGraph().Find(guid).node.Get())
        return *node;
    throw Engine::Error("The graph has no node '{}'", guid);
}

// The pointer leads into the graph's own list of links, so it must not be kept across a change of
// that list.
const NodeLinkData* IDataContainer::GetNodeLink(const std::string& guid, std::string_view portName, bool isSource) {
    const Graph::Entry& entry = GetGraph().Find(guid);
    for (const std::size_t index : isSource ? entry.leaving : entry.entering)
        if (HasPort(NodeLinks()[index], portName, isSource))
            return &NodeLinks()[index];
    return nullptr;
}

std::vector<const NodeLinkData*> IDataContainer::GetNodeLinkAll(const std::string& guid, std::string_view portName,
                                                                bool isSource) {
    const Graph::Entry& entry = GetGraph().Find(guid);
    std::vector<const NodeLinkData*> all;
    for (const std::size_t index : isSource ? entry.leaving : entry.entering)
        all.push_back(&NodeLinks()[index]);
    std::erase_if(all, [&](const NodeLinkData* link) { return !HasPort(*link, portName, isSource); });
    return all;
}

NodeData* IDataContainer::GetNodeLinkedData(const std::string& guid, std::string_view portName, bool isSource) {
    const NodeLinkData* link = GetNodeLink(guid, portName, isSource);
    // No link gives null, but a link whose far node does not exist makes Node throw.
    return link ? &Node(FarEnd(*link, isSource)) : nullptr;
}

std::vector<NodeData*> IDataContainer::LinkedNodes(const std::string& guid, std::string_view portName, bool isSource) {
    const auto links = GetNodeLinkAll(guid, portName, isSource);
    std::vector<NodeData*> linked;
    // Going through the nodes rather than the links gives node order and drops repeats: links to
    // B, A and B again, with nodes A and B, yield A and B. A link to a node that does not exist is
    // passed over here.
    for (const Engine::Ref<NodeData>& node : Nodes())
        if (node && std::ranges::any_of(links, [&](const auto* link) { return FarEnd(*link, isSource) == node->Guid; }))
            linked.push_back(node.Get());
    return linked;
}

std::vector<NodeData*> IDataContainer::Roots() {
    std::vector<NodeData*> roots;
    for (const Engine::Ref<NodeData>& node : Nodes())
        if (node && !GetNodeLink(node->Guid, {}, false))
            roots.push_back(node.Get());
    return roots;
}

NodeData* IDataContainer::GetRootNodeData(const std::string& guid) {
    NodeData* current = &Node(guid);
    // A path without a circle runs out within as many looks as there are nodes. With A to B to C,
    // starting at C, two looks move to B and A, and the third finds nothing and returns A. Still
    // moving after that many means a circle.
    for (std::size_t steps = 0; steps < Nodes().size(); ++steps) {
        NodeData* previous = GetNodeLinkedData(current->Guid, {}, false);
        if (!previous)
            return current;
        current = previous;
    }
    return nullptr;
}

void GraphAsset::Describe(Engine::Type<GraphAsset>& type) {
    DescribeGraph(type);
}

void GraphComponent::Describe(Engine::Type<GraphComponent>& type) {
    type.Field("_useAsset", &GraphComponent::_useAsset)
        .Field("_graphAsset", &GraphComponent::_graphAsset)
        .Property("UseAsset", &GraphComponent::UseAsset)
        .Property("GraphAsset", &GraphComponent::GraphAsset)
        .Operation("ReadGraph", &GraphComponent::ReadGraph)
        .Operation("StopRead", [](GraphComponent& reader) { reader.StopRead(); });
    DescribeGraph(type);
}

} // namespace Quorvel
