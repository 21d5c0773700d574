#pragma once

#include <QString>
#include <vector>

class TNrxEnergySystem;

// The records the systems tree is built from and read back into. A tree node and its
// record meet attribute by attribute: writing a record changes only what differs.

// One category node under the root, in display order.
struct TNrxTreeCategory
{
    int ImageIndex = -1;
    int SelectedImageIndex = -1;
    QString Text;

    bool operator==(const TNrxTreeCategory &) const = default;
};

struct TNrxTreeViewSettings
{
    std::vector<TNrxTreeCategory> Categories;
    int RootImageIndex = -1;
    int RootSelectedImageIndex = -1;
    QString RootText;

    bool operator==(const TNrxTreeViewSettings &) const = default;
};

// A node as read from or written to the tree.
struct TNrxTreeNode
{
    // The category the node belongs to (a category node's own index); -1 for the root or
    // when no category applies.
    int CategoryIndex = -1;
    // The system record the node shows; none for the root and the categories.
    TNrxEnergySystem *Data = nullptr;
    int ImageIndex = -1;
    bool Selected = false;
    int SelectedImageIndex = -1;
    QString Text;

    bool operator==(const TNrxTreeNode &) const = default;
};

// The images of the tree's image list (ImageProjectTree).
namespace TreeImage {
inline constexpr int Project = 0;
inline constexpr int Fan = 1;
inline constexpr int Pump = 2;
inline constexpr int CoolingTower = 3;
inline constexpr int System = 4;
inline constexpr int Count = 5;
} // namespace TreeImage
