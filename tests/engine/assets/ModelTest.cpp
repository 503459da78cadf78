/*
 * Builds models from small pieces of JSON and checks the resulting geometry: its bounds, index
 * counts, joints, colour slots and shadow caster. The JSON is put into Content under a model path
 * and loaded from there, so models can name one another as a base or an included part. The last
 * test runs over the listed models instead.
 */
#include "engine/assets/Model.h"
#include "engine/assets/ModelAsset.h"
#include "engine/core/Content.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
 protected:
  const Geometry& Build(const std::string& json, std::string name = "") {
    // Unnamed models become test/0, test/1 and so on, so several built in one test do not replace
    // each other. A given name may be used again, as the test of bad files does.
    if (name.empty()) name = "test/" + std::to_string(files++);
    Content::Instance().Put("models/" + name + ".json", json);
    return Content::Load<ModelAsset>(name).GetGeometry();
  }

  int files = 0;
};

TEST_F(ModelTest, PlacesAndCopiesParts) {
  // The box reaches 1, 2 and 3 from its centre. Three copies 5 apart thus span -1 to 11 in x. A
  // grid is centred in x but grows upwards from 0 in y, giving -6 to 6 and -2 to 7. With "on" the
  // part stands on the point: turned by 90 degrees it is 6 high and reaches from 1 to 7. The last
  // place is turned and doubled, so it spans 10 - 6 to 10 + 6 in x.
  const struct {
    std::string options;
    int copies;
    Vec3 min, max;
  } cases[] = {
      {R"("at": [1, 0, 0])", 1, {0, -2, -3}, {2, 2, 3}},
      {R"("on": [0, 1, 0], "turn": [90, 0, 0])", 1, {-1, 1, -2}, {1, 7, 2}},
      {R"("repeat": 3, "step": [5, 0, 0])", 3, {-1, -2, -3}, {11, 2, 3}},
      {R"("grid": [3, 2, 1], "step": [5, 5, 0])", 6, {-6, -2, -3}, {6, 7, 3}},
      {R"("at": [4, 0, 5], "mirror": "xz")", 4, {-5, -2, -8}, {5, 2, 8}},
      {R"("at": [0, 0, 5], "ring": 4)", 4, {-8, -2, -8}, {8, 2, 8}},
      {R"("on": [0, 0, 0], "places": [[0, 0, 0], [10, 0, 0, 90, 2]])", 2, {-1, 0, -3}, {16, 8, 3}},
  };
  for (const auto& [options, copies, min, max] : cases) {
    const Geometry& geometry = Build(R"({"parts": [{"box": [2, 4, 6], )" + options + "}]}");
    // A box has 6 faces of 2 triangles, which makes 36 indices a copy.
    EXPECT_EQ(geometry.solid.indices.size(), copies * 36) << options;
    EXPECT_LT(Distance(geometry.bounds.min, min) + Distance(geometry.bounds.max, max), 1e-3f) << options;
  }
}

TEST_F(ModelTest, PlanksAreCutToTheFloorAndCastNoShadow) {
  const Geometry& floor =
      Build(R"({"parts": [{"tiles": [10, 7], "cell": [3, 0.5], "stagger": 0.5, "at": [0, 1, 0]}]})");
  // Planks 3 long do not divide a floor of 10, and every stagger shifts the joins, so the exact
  // size shows that the ends are cut off.
  EXPECT_LT(Distance(floor.bounds.Size(), {10, 0, 7}), 1e-3f);
  EXPECT_GT(floor.solid.pieces.size(), 4);
  EXPECT_TRUE(floor.shadow.indices.empty());
}

TEST_F(ModelTest, ModelsBasedOnASharedShadowCastTheirBasesOwn) {
  const std::string box = R"({"box": 1, "joint": "head"})";
  const Geometry& body =
      Build(R"({"sharesShadow": true, "joints": {"head": {"at": [0, 1, 0]}}, "parts": [)" + box + "]}", "test/body");
  Build(R"({"base": "test/body", "parts": [{"sphere": 0.5, "at": [0, 2, 0]}]})", "test/look");
  const Geometry& plain = Build(R"({"joints": {"head": {}}, "parts": [)" + box + "]}", "test/plain");
  // The second model reaches the body through another that is based on it, and must still end at
  // the body's own geometry.
  for (const std::string& based : {R"({"base": "test/body"})", R"({"base": "test/look"})"}) {
    const Geometry& look = Build(based);
    EXPECT_EQ(&look.Caster(), &body) << based;
    EXPECT_TRUE(look.shadow.indices.empty()) << based;
  }
  // Without sharesShadow on its base, a model casts a shadow of its own.
  for (const Geometry* own : {&body, &plain, &Build(R"({"base": "test/plain"})")}) {
    EXPECT_EQ(&own->Caster(), own);
    EXPECT_FALSE(own->shadow.indices.empty());
  }
}

TEST_F(ModelTest, AMirroredPartFacesOutwardsAndTakesTheOtherJoint) {
  const Geometry& body = Build(R"({"joints": {"armR": {"at": [1, 0, 0]}, "armL": {"at": [-1, 0, 0]}},
    "parts": [{"box": 1, "at": [2, 0, 0], "joint": "armR", "mirror": "x"}]})");
  const Mesh& mesh = body.solid;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]];
    const Vec3 facing = glm::cross(b.position - a.position, mesh.vertices[mesh.indices[i + 2]].position - a.position);
    // Mirroring reverses the winding of a triangle, so the copy's indices must be turned round for
    // its faces to agree with their normals.
    EXPECT_GT(glm::dot(facing, a.normal), 0);
    // The box spans 1.5 to 2.5 in x and its mirror image -2.5 to -1.5, so the sign of x tells
    // which arm a vertex belongs to.
    EXPECT_EQ(body.joints[a.joint].name, HashName(a.position.x > 0 ? "armR" : "armL"));
  }
}

TEST_F(ModelTest, AnIncludedSlotIsGivenOrFollowsItsIncluderOrKeepsItsColour) {
  Build(R"({"slots": {"a": "#010101", "b": "#020202", "c": "#030303"},
            "parts": [{"plane": 1, "repeat": 3, "color": ["$a", "$b", "$c"]}]})",
        "test/inner");
  const Geometry& outer = Build(R"({"slots": {"b": "white", "other": "white"},
    "parts": [{"model": "test/inner", "colors": {"a": "$other"}}]})");
  // A plane has 4 vertices, so 0, 4 and 8 begin the three copies, coloured $a, $b and $c. The
  // includer gives a its slot "other", number 1; b finds the includer's slot of the same name,
  // number 0; c has no counterpart and keeps #030303, hence a red of 3.
  EXPECT_EQ(outer.solid.vertices[0].slot, 1);
  EXPECT_EQ(outer.solid.vertices[4].slot, 0);
  EXPECT_EQ(outer.solid.vertices[8].slot, MeshVertex::kNoSlot);
  EXPECT_EQ(outer.solid.vertices[8].color.r, 3);
}

TEST_F(ModelTest, RefusesABadFileByName) {
  // All are built as test/bad, which is what makes the last two rows refer to themselves.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"parts": [{"at": 1}]})", "exactly one of"},
      {R"({"parts": [{"box": 1, "sphere": 1}]})", "parts[0]"},
      {R"({"parts": [{"sphere": 0}]})", "above 0"},
      {R"({"parts": [{"cylinder": [1]}]})", "[radius, height]"},
      {R"({"parts": [{"tiles": 4, "cell": 0}]})", "cell"},
      {R"({"parts": [{"box": 1, "color": "$gone"}]})", "gone"},
      {R"({"parts": [{"parts": [{"box": 1, "joint": "tail"}]}]})", "tail"},
      {R"({"joints": {"a": {"parent": "b"}, "b": {}}})", "before it"},
      {R"({"parts": [{"model": "test/bad"}]})", "itself"},
      {R"({"base": "test/bad"})", "base"},
  };
  for (const auto& [json, problem] : cases) {
    EXPECT_THAT([&] { Build(json, "test/bad"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("models/test/bad.json"), HasSubstr(problem))));
  }
}

TEST_F(ModelTest, BoundsCountInactiveModelsAndSurviveAScaleOfZero) {
  Build(R"({"parts": [{"box": 2}]})", "test/cube");
  const Object& shelf = Spawn(R"({"name": "Shelf", "at": [10, 0, 0], "children": [
    {"name": "Gone", "scale": 0, "Model": "test/cube"},
    {"name": "Locked", "active": false, "at": [3, 0, 0], "Model": "test/cube"}]})");
  // A scale of zero shrinks the bounds to a point, which must still lie at the object's place.
  EXPECT_EQ(shelf.Find("Gone")->Require<Model>().WorldBounds().Center(), Vec3(10, 0, 0));
  // Inactive, but still measured: 10 + 3 for the place and 1 for half the cube gives 14.
  EXPECT_EQ(shelf.Find("Locked")->Require<Model>().WorldBounds().max, Vec3(14, 1, 1));
}

TEST_F(ModelTest, EveryShippedModelBuilds) {
  for (const std::string& path : Content::Instance().List("models")) {
    const Geometry& geometry = Content::Load<ModelAsset>(path).GetGeometry();
    EXPECT_FALSE(geometry.bounds.IsEmpty()) << path;
    const auto isSound = [](const MeshVertex& vertex) {
      // An infinite or NaN component in either vector makes the dot product non-finite, so one
      // check covers all six numbers.
      return std::isfinite(glm::dot(vertex.position, vertex.normal));
    };
    EXPECT_TRUE(std::ranges::all_of(geometry.solid.vertices, isSound)) << path;
  }
}

}  // namespace
}  // namespace engine
