/*
 * Decides which of a node's kept parts survive a change. `DropStale` compares the noted keys with
 * the present ones, clears the flag of each part that rests on a changed key, then notes the
 * present keys; a cleared part is worked out again when next asked for.
 */
#include "graph/qGraph.h"

namespace
{

/// Which keys differ between what was kept and the node and its graph as they are now.
struct ChangedKeys
{
    bool id, type, name, properties, nodes, links, variables, registry;
};

ChangedKeys CompareKeys(const RuntimeKeys& keys, const Node& node, const NodeList& nodes, const LinkList& links,
                        const GraphVariables& variables)
{
    return {.id = keys.nodeId != node.id,
            .type = keys.type != node.type,
            .name = !SameName(keys.name, node.name),
            .properties = keys.properties != node.properties.Revision(),
            .nodes = keys.nodes != nodes.Stamp(),
            .links = keys.links != links.Stamp(),
            .variables = keys.variables != variables.Stamp(),
            .registry = keys.registry != CurrentFunctionRegistryState()};
}

void NoteKeys(RuntimeKeys& keys, const Node& node, const NodeList& nodes, const LinkList& links,
              const GraphVariables& variables)
{
    keys.nodeId = node.id;
    keys.type = node.type;
    if (!SameName(keys.name, node.name))
        keys.name = node.name;
    keys.properties = node.properties.Revision();
    keys.nodes = nodes.Stamp();
    keys.links = links.Stamp();
    keys.variables = variables.Stamp();
    keys.registry = CurrentFunctionRegistryState();
    keys.checkedAt = ChangeStamp::Latest();
}

} // namespace

void DropStale(NodeRuntime& kept, const Node& node, const NodeList& nodes, const LinkList& links,
               const GraphVariables& variables)
{
    // Compared before `NoteKeys` overwrites the old keys, or nothing would seem changed.
    const ChangedKeys changed = CompareKeys(kept.keys, node, nodes, links, variables);
    const bool structure = changed.id || changed.nodes || changed.links;

    // `typeProperty` points into the properties and `textValue` was parsed from them, so neither
    // may outlive a change there.
    if (changed.type || changed.properties)
        kept.traits.known = kept.traits.isTextValueKnown = false;
    if (structure)
        kept.inputs.known = kept.leaving.known = false;
    if (changed.properties)
    {
        // The links and sources found stay good; only the type read from the properties goes.
        for (KeptSources::Entry& entry : kept.inputs.entries)
            entry.isTypeKnown = false;
        kept.call.resultTypeName = nullptr;
    }
    if (changed.properties || changed.registry)
        kept.call.isRecordKnown = false;
    // The slots depend on the record too, which tells whether there is a result.
    if (changed.variables || changed.name || changed.properties || changed.registry)
        kept.call.areSlotsKnown = false;
    // A null look-up is kept too, so a variable added later is found only once the variables'
    // stamp moves.
    if (changed.variables || changed.name)
        kept.variable.known = false;

    NoteKeys(kept.keys, node, nodes, links, variables);
}

KeptNodeWidth& KeptWidthOf(const Node& node)
{
    // No key is compared here and `DropStale` leaves the width alone, so the caller must check
    // that it still fits.
    return node.runtime.m_value.nodeWidth;
}
