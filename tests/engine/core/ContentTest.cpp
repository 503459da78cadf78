/*
 * Builds objects from scene, template and table texts in JSON and checks the values, references
 * and refusals that come out. The types below list their fields in Describe, and those names are
 * the keys the texts use. Content::Put stores a text under a path, so it has to come before the
 * load that asks for it. Diary takes a shorter way, through ToJson and FromJson without a file.
 */
#include <map>

#include "engine/core/ActionList.h"
#include "engine/core/Content.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Template.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The values are separate bits so that a list of names can be combined: ["Cross", "Tired"] is read
// as 2 | 4 = 6.
enum class Mood { Calm = 1, Cross = 2, Tired = 4 };
BOOST_DESCRIBE_ENUM(Mood, Calm, Cross, Tired)

struct Recipe : Asset {
  static void Describe(Fields<Recipe>& fields) { ENGINE_FIELDS(fields, minutes, dish); }
  // Runs once the fields are filled, so it can judge their values. Its ArgumentError reaches the
  // caller as a ContentError that begins with the file's path.
  void OnLoaded() override {
    if (minutes < 0) throw ArgumentError("minutes must not be negative");
  }
  int minutes = 5;
  Template dish;
};

struct Bell : Component {
  static void Describe(Fields<Bell>& fields) {
    ENGINE_FIELDS(fields, rings, mood, rope, partners, recipe, onRing);
    // Lets an ActionList call Ring by name, with the action's "with" as the argument. HandBell
    // inherits this Describe, so "HandBell.Ring" works too.
    fields.Operation<&Bell::Ring>("Ring");
  }
  void Ring(int times) { rings += times; }

  int rings = 0;
  Mood mood = Mood::Calm;
  Ref<Object> rope;
  std::vector<Ref<Bell>> partners;
  Ref<Recipe> recipe;
  ActionList onRing;
};
ENGINE_REGISTER(Bell);

struct HandBell final : Bell {};
ENGINE_REGISTER(HandBell);

struct Diary {
  static void Describe(Fields<Diary>& fields) { ENGINE_FIELDS(fields, least, lowest, ratio, note, days, order, marks); }
  bool operator==(const Diary&) const = default;

  std::int64_t least = 7;
  double lowest = 0;
  float ratio = 0;
  std::string note;
  std::map<int, std::map<std::string, Mood>> days;
  OrderedMap<std::string, int> order;
  std::optional<std::vector<bool>> marks;
};

using ContentTest = EngineTest;

// Height 3 puts Top at [1, 0, 0] plus 3 upwards, which is (1, 3, 0). In the overrides, null
// removes Foot, so Top is the one child left, and the bare 4 given for Bell lands in rings.
TEST_F(ContentTest, TemplatesTakeParametersOverridesAndExtraChildren) {
  LoadScene(R"([{"template": "test/post", "with": {"label": "A", "height": 3}, "at": [1, 0, 0],
                 "HandBell": {"mood": ["Cross", "Tired"], "rope": "#Flag"},
                 "overrides": {"Foot": null, "#Top": {"Bell": 4, "children": [{"name": "Flag"}]}}}])");
  EXPECT_EQ(At("Post_A/Top").Position(), Vec3(1, 3, 0));
  EXPECT_EQ(At("Post_A/Top").Tag(), "A");
  EXPECT_EQ(At("Post_A").Children().size(), 1u);
  EXPECT_EQ(At<Bell>("Post_A/Top").rings, 4);
  // Flag comes from an override, so "#Flag" cannot be resolved before the extra children have been
  // built.
  EXPECT_EQ(At<Bell>("Post_A").rope, &At("Post_A/Top/Flag"));
  EXPECT_EQ(static_cast<int>(At<Bell>("Post_A").mood), 6);
}

// "Inner" lies within the cloned tree and must become the copy's own child, while "/Outside" lies
// beyond it and stays shared. Action targets follow the same rule: the copy's Inner gets the 2
// rings and the original stays at 0.
TEST_F(ContentTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
  LoadScene(R"([{"name": "Outside", "Bell": {}},
                {"name": "Tower", "children": [{"name": "Inner", "HandBell": {}}],
                 "Bell": {"partners": ["Inner", "/Outside"],
                          "onRing": [{"on": "Inner", "do": "HandBell.Ring", "with": 2},
                                     {"on": "Inner", "do": "SetActive", "with": false}]}}])");
  Bell& copy = At("Tower").Clone().Require<Bell>();
  copy.onRing.Invoke();

  EXPECT_EQ(copy.partners[0]->GetObject().Parent(), &copy.GetObject());
  EXPECT_EQ(copy.partners[1], &At<Bell>("Outside"));
  EXPECT_EQ(copy.partners[0]->rings, 2);
  EXPECT_FALSE(copy.partners[0]->GetObject().IsActive());
  EXPECT_EQ(At<Bell>("Tower/Inner").rings, 0);
}

// Each file leads to the other, so following the names must stop at what is already being loaded.
// The field's type decides where "pie" is looked up: under tables/ for a Recipe, under templates/
// for a Template.
TEST_F(ContentTest, AnAssetAndATemplateMayNameEachOther) {
  Content::Instance().Put("tables/pie.json", R"({"name": "Apple Pie", "dish": "pie"})");
  Content::Instance().Put("templates/pie.json", R"({"Bell": {"recipe": "pie"}})");
  const Bell& served = Template::Load("pie").Instantiate().Require<Bell>();
  EXPECT_EQ(served.recipe, &Content::Load<Recipe>("pie"));
  EXPECT_EQ(served.recipe->Name(), "Apple Pie");
  EXPECT_EQ(served.recipe->dish.Name(), "pie");
}

TEST_F(ContentTest, RefusalsNameTheFileThePlaceAndWhatWasExpected) {
  Content::Instance().Put("templates/loop.json", R"({"children": [{"template": "loop"}]})");
  Content::Instance().Put("tables/burnt.json", R"({"minutes": -1})");
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"Gong": {}}])", "scenes/Test.json: objects[0].Gong: expected a component"},
      {R"([{"name": "A", "Bell": {"ringz": 1}}])",
       "scenes/Test.json: A: Bell.ringz: unknown field; expected one of: rings"},
      {R"([{"name": "A", "Bell": {"rings": 1.5}}])", "Bell.rings: expected a whole number, found 1.5"},
      {R"([{"name": "A", "Bell": {"mood": "Glad"}}])", "expected one of Calm, Cross, Tired"},
      {R"([{"name": "A", "Bell": {"rope": "Gone"}}])", "Bell.rope: expected the path of an object"},
      {R"([{"name": "A", "Bell": {"partners": ["../B"]}}, {"name": "B"}])",
       "partners[0]: expected the path of an object with a Bell"},
      {R"([{"name": "A", "Bell": {"recipe": "none"}}])", "Bell.recipe: expected a file under tables/"},
      {R"([{"name": "A", "Bell": {"recipe": "burnt"}}])", "tables/burnt.json: minutes must not be negative"},
      {R"([{"name": "A", "Bell": {"onRing": [{"do": "Bell.Melt"}]}}])", "onRing[0].do: expected SetActive"},
      {R"([{"template": "test/post"}])", "expected \"with\" to give \"label\""},
      {R"([{"template": "test/post", "with": {"label": "A"}, "overrides": {"Tip": {}}}])",
       "overrides.Tip: expected the path"},
      {R"([{"name": "A", "layer": 32}])", "A: expected a layer from 0 to 31"},
      {R"([{"template": "loop"}])", "the template contains itself"},
      {R"([{"name": "A", "name": "B"}])", "\"name\" is given twice"},
      {R"([{"name": }])", "scenes/Test.json: parse error at line 1"},
  };
  // Plays the part of the running scene: a load that cleared the world before checking its text
  // would take this object away.
  Object::Create("Old");
  for (const auto& [objects, message] : cases) {
    EXPECT_THAT([&] { LoadScene(objects); }, testing::ThrowsMessage<ContentError>(HasSubstr(message))) << objects;
  }
  EXPECT_TRUE(World::Instance().Find("Old")) << "a refused scene leaves the old one standing";
}

// The path supplies the name and the start of each message, while the values come from the text
// beside it. The caller owns the result, and a later Load still gives the stored 20.
TEST_F(ContentTest, ATableTriedFromItsTextIsCheckedAsALoadWouldBeAndIsNotKept) {
  Content::Instance().Put("tables/soup.json", R"({"minutes": 20})");
  const std::unique_ptr<Recipe> quick = Content::ReadUnkept<Recipe>("tables/soup.json", R"({"minutes": 3})");
  EXPECT_EQ(quick->minutes, 3);
  EXPECT_EQ(quick->Name(), "soup");
  EXPECT_EQ(Content::Load<Recipe>("soup").minutes, 20) << "the file itself is loaded, not what was tried";
  const std::pair<const char*, const char*> refusals[] = {
      {R"({"minutes": -1})", "tables/soup.json: minutes must not be negative"},
      {R"({"minutes": 1, "minutes": 2})", "tables/soup.json: \"minutes\" is given twice"},
      {R"({"minute": 1})", "tables/soup.json: minute: unknown field"},
      {R"({"minutes": )", "tables/soup.json: parse error"},
  };
  for (const auto& [text, message] : refusals) {
    EXPECT_THAT([&] { Content::ReadUnkept<Recipe>("tables/soup.json", text); },
                testing::ThrowsMessage<ContentError>(HasSubstr(message)))
        << text;
  }
  EXPECT_EQ(&Content::Load<Recipe>("soup"), &Content::Load<Recipe>("soup"));
}

TEST_F(ContentTest, RecordsSurviveTheirTextAndTolerateOtherVersions) {
  const Diary written{std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<double>::lowest(),
                      std::numeric_limits<float>::infinity(),
                      "\"茶\"\n",
                      {{-3, {{"a", Mood::Tired}}}},
                      {{"z", 1}, {"a", 2}},
                      std::vector{true, false}};
  Diary read;
  FromJson(Json::Parse(ToJson(written).Dump()), read);
  EXPECT_EQ(read, written);

  Diary older;
  // FromJson passes over an unknown key, which a scene would refuse, and leaves absent fields at
  // their defaults, so least is still 7.
  FromJson(Json::Parse(R"({"ratio": 0.5, "fromTheFuture": 1})"), older);
  EXPECT_EQ(older, Diary{.ratio = 0.5f});
  EXPECT_THROW(FromJson(Json::Parse(R"({"days": {"x": {}}})"), older), FormatError);
  // Nesting this deep could exhaust the stack of a recursive parser, so it has to end in an error
  // first.
  EXPECT_THROW(Json::Parse(std::string(100000, '[')), FormatError);
}

}  // namespace
}  // namespace engine
