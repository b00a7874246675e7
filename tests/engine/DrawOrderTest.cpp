/*
 * Checks the order in which canvas graphics and mesh renderers are drawn. The fixture's helpers
 * build small trees with canvases and sorting orders, then reduce the draw lists to names so that
 * a whole order can be compared at once. The tests cover ties between equal orders, nested
 * canvases that sort on their own, switched-off parts, and meshes drawn between canvases.
 */
#include "engine/DrawOrder.h"

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/MeshRenderer.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Object;

struct DrawOrderTest : testing::Test {
    testing_support::TestRuntime test;

    // Without a parent the object becomes a root, and roots created earlier come first in tree
    // order.
    Object& Node(const std::string& name, Object* parent, bool graphic = true) {
        Object& object = test.Create(name, parent);
        if (graphic) object.AddComponent<engine::Graphic>();
        return object;
    }
    // With override set, a nested canvas sorts by its own order instead of drawing inside its
    // parent's.
    engine::Canvas& MakeCanvas(Object& object, int order, bool override = false) {
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(order);
        canvas.SetOverrideSorting(override);
        return canvas;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (auto* graphic : engine::DrawOrder::Graphics(test.runtime)) names.push_back(graphic->GetObject().Name());
        return names;
    }
    Object& Mesh(const std::string& name, Object* parent, int order) {
        Object& object = test.Create(name, parent);
        object.AddComponent<engine::MeshRenderer>().SetSortingOrder(order);
        return object;
    }
    /// Graphics by name, mesh renderers as "mesh:" and name.
    std::vector<std::string> ItemNames() {
        std::vector<std::string> names;
        // An item holds either a graphic or a mesh renderer, so the mesh is only read when the
        // graphic is null.
        for (const engine::DrawItem& item : engine::DrawOrder::Items(test.runtime))
            names.push_back(item.graphic ? item.graphic->GetObject().Name() : "mesh:" + item.mesh->GetObject().Name());
        return names;
    }
};

TEST_F(DrawOrderTest, CanvasesDrawBySortingOrderThenTreeOrder) {
    Object& top = Node("Top", nullptr);
    MakeCanvas(top, 3);
    Node("TopChild", &top);
    Object& first = Node("First", nullptr);
    MakeCanvas(first, 0);
    Object& a = Node("A", &first);
    Node("A1", &a);
    Object& popup = Node("Popup", &a);
    // Order 5 lifts the popup and its child out of the first canvas, past Top at 3, although they
    // lie deep inside a canvas of order 0.
    MakeCanvas(popup, 5, true);
    Node("PopupChild", &popup);
    Node("B", &first);
    Object& second = Node("Second", nullptr);
    // Equal to First's order, so the tie goes to the tree and Second follows all of First's
    // remaining graphics.
    MakeCanvas(second, 0);
    Node("Loose", nullptr);  // outside every canvas: not drawn

    EXPECT_EQ(Names(), (std::vector<std::string>{"First", "A", "A1", "B", "Second", "Top", "TopChild", "Popup",
                                                 "PopupChild"}));
}

TEST_F(DrawOrderTest, InactiveObjectsDisabledGraphicsAndDisabledCanvasesAreLeftOut) {
    Object& root = Node("Root", nullptr);
    MakeCanvas(root, 0);
    Node("Hidden", &root).SetActive(false);
    Node("Off", &root).GetComponent<engine::Graphic>()->SetEnabled(false);
    Object& panel = Node("Panel", &root);
    // A disabled canvas drops the graphic on its own object and those below it; they do not fall
    // back to the root's canvas.
    MakeCanvas(panel, 0).SetEnabled(false);
    Node("InPanel", &panel);
    Node("Shown", &root);

    EXPECT_EQ(Names(), (std::vector<std::string>{"Root", "Shown"}));
}

TEST_F(DrawOrderTest, MeshRenderersGoAmongTheCanvasesByTheirOwnSortingOrderWhereverTheyLie) {
    Object& back = Node("Back", nullptr);
    MakeCanvas(back, 0);
    Mesh("InBack", &back, 2);  // under a canvas, yet no part of it
    Node("BackChild", &back);
    Object& front = Node("Front", nullptr);
    MakeCanvas(front, 3);
    Mesh("Loose", nullptr, 0);  // equal orders: tree order
    Mesh("Hidden", nullptr, 1).SetActive(false);
    Mesh("Off", nullptr, 1).GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    Object& panel = Node("Panel", nullptr);
    MakeCanvas(panel, 5).SetEnabled(false);
    Mesh("UnderDisabledCanvas", &panel, 4);

    // Sorted by order: Back and Loose at 0, InBack at 2, Front at 3, then the mesh at 4. That last
    // mesh shows although its parent canvas is disabled, because only its own object and renderer
    // decide; the panel's graphic is gone.
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Back", "BackChild", "mesh:Loose", "mesh:InBack", "Front",
                                                     "mesh:UnderDisabledCanvas"}));
    // The list of graphics leaves the mesh renderers out and keeps the same canvas order.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Back", "BackChild", "Front"}));
}

}  // namespace
