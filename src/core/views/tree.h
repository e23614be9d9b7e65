// The category tree as plain data, and the tree builder that fills it from the catalog.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/catalog.h"
#include "core/text/name_list.h"

namespace tunarium::views {

struct TreeNode {
    std::string text;
    int image = 0;
    std::vector<TreeNode> children;
};

// Positions from the top level down: {1, 4, 0} is the first album of the fifth artist.
using TreePath = std::vector<int>;

// What the grid builder needs of the selected node.
struct NodeRef {
    int image = 0;
    std::string text;
    bool hasParent = false;
    int position = 0;  // position among its siblings (the category for a top-level node)
};

class CategoryTree {
public:
    const std::vector<TreeNode>& roots() const { return roots_; }
    bool empty() const { return roots_.empty(); }

    // Empty when no node is selected.
    const TreePath& selectedPath() const { return selected_; }
    bool hasSelection() const { return !selected_.empty(); }
    // Selects the node at `path`; an invalid path selects nothing. Returns whether it exists.
    bool select(const TreePath& path);
    void clearSelection() { selected_.clear(); }

    const TreeNode* nodeAt(const TreePath& path) const;
    const TreeNode* selectedNode() const { return nodeAt(selected_); }
    std::optional<NodeRef> selectedRef() const;
    // The selected node's parent text; empty for a top-level node or none.
    std::string selectedParentText() const;

    // False exactly when a top-level node with children is selected: pressing the tree then
    // leaves the grid as it is.
    bool verifica() const;

    // Finds a node by texts from the top level down, e.g. {"Artists", "ABBA", "Gold"}.
    std::optional<TreePath> find(const std::vector<std::string>& texts) const;

    std::vector<TreeNode>& mutableRoots() { return roots_; }

private:
    std::vector<TreeNode> roots_;
    TreePath selected_;
};

// Rebuilds the tree from the catalog, the playlist name list and the collation, restoring the
// selection by text (the last matching node wins) and filling the disk name list with "All"
// and every Disk value. Returns true when no node matched a previously selected node, so
// "Show All" was selected and the grid must be refilled for it.
bool buildTree(CategoryTree& tree, const catalog::Catalog& catalog,
               const text::NameList& playlistNames, text::NameList& diskNames,
               const text::Collation& collation);

}  // namespace tunarium::views
