/*
 * Feeds configuration documents, built as text, to the parser and checks what ends up in the
 * static store. A document goes in through ZorvikAds::dataObj, and ParseJson reads it according to
 * the current xmltype, which a successful parse may move on from Local to AGlobal or from AGlobal
 * to Global. The tests cover defaults and fallbacks, value rules, errors with their line numbers,
 * house-ad filtering and the seeded popup pick. Because the store is static, tests that parse
 * under several independent conditions call SetUp again before each of them.
 */
#include "ads/config/config_document_parser.h"

#include <functional>

#include "ads/config/a_game_utils.h"
#include "ads/config/ad_ids.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/zorvik_ads.h"
#include "config_fixture.h"

using namespace MxtAdSdk;
using namespace configtest;

namespace {

// Adds to the fixture a parse step that keeps the error text, and a reader for the network order
// lists.
class ParserTest : public ConfigTest {
 protected:
  // ParseJson takes no argument: the text has to be in dataObj first. It returns an error text on
  // failure and nothing on success, hence the negation.
  bool parse(const std::string& text) {
    ZorvikAds::dataObj = text;
    error = ZorvikAds::ParseJson();
    return !error;
  }
  // Collects the names of one list from the single vector that holds all lists. It also checks
  // that the positions stored in the entries run 0, 1, 2 without a gap, so a wrong number fails
  // the test even when the names are right.
  std::vector<std::string> order(int mp_id) {
    std::vector<std::string> out;
    int expected = 0;
    for (const auto& n : ZorvikAds::ni->idnetowrk.adnetwork) {
      if (n.mp_id != mp_id) continue;
      EXPECT_EQ(n.netowrk_adorder, expected++);
      out.push_back(n.network_adname);
    }
    return out;
  }
  std::optional<std::string> error;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(ParserTest, LocalDocumentFillsTheStoreAndAdvancesToTheAccountKind) {
  ASSERT_TRUE(parse(document({with(requiredAttrs(), {{"AdmobBigBanner", "big"}, {"SplashAdOrder", "admob,fb"}})})))
      << *error;
  // Attributes that are given are stored under the SDK's own names, which often differ from the
  // attribute's: "StartApp" becomes StartAppID.
  EXPECT_EQ(*AdIDs::AdmobBannerID, "adm-banner");
  EXPECT_EQ(*AdIDs::FBInterID, "fbi");
  EXPECT_EQ(*AdIDs::StartAppID, "sa-id");
  // Fallbacks and defaults.
  EXPECT_EQ(*AdIDs::AdmobPanalBigBannerID, "big");
  // One "AdmobBigBanner" attribute serves the panel and the loading banner alike, since neither
  // has a value of its own here.
  EXPECT_EQ(*AdIDs::AdmobLoadingBigBannerID, "big");
  EXPECT_EQ(*AdIDs::FBNativeLoadingID_All, "fbn-load");
  EXPECT_EQ(*AdIDs::FBNativeSucessID_Custom, "fbn-success");
  // A fallback may reach across ad types: this exit id takes the value of "FBInterestialID".
  EXPECT_EQ(*AdIDs::FBInterExit_CustomID, "fbi");
  EXPECT_EQ(*AdIDs::AdmobInter_HighID, "adm-inter");
  EXPECT_EQ(*AdIDs::NativeTitle, "New Game Available");
  EXPECT_EQ(*AdIDs::AdDelayValue, "1");
  // An optional attribute without a default stays unset, which is different from being set to an
  // empty text.
  EXPECT_FALSE(AdIDs::AdmobVideoID->isSet());
  EXPECT_EQ(*AGameUtils::MORE_APPS_DN, "Maker Games");
  EXPECT_EQ(*AGameUtils::FLURRY_ID, "flurry-key");
  EXPECT_EQ(*ZorvikAds::AUR, "http://127.0.0.1:1/account.txt");
  // The five package addresses are joined with '*' in the order A to E, with no separator at the
  // end.
  EXPECT_EQ(*ZorvikAds::CrossPromoPackages,
            "http://h/img/com.a.one.png*http://h/img/com.b.two.png*http://h/img/com.c.three.png*"
            "http://h/img/com.d.four.png*http://h/img/com.e.five.png");
  EXPECT_TRUE(*ZorvikAds::AdmobFill);
  EXPECT_TRUE(*ZorvikAds::FBDelayFill);
  EXPECT_FALSE(*ZorvikAds::Ad_RoundRobin);
  // Order lists: defaults for the missing attributes, in table order.
  EXPECT_EQ(order(2), (Strings{"fb", "unityad", "chartboost", "ironsource", "applovin", "startapp", "homead"}));
  EXPECT_EQ(order(3), (Strings{"admob", "fb", "applovin", "unity"}));
  EXPECT_EQ(order(8), (Strings{"admob", "fb"}));
  EXPECT_EQ(ZorvikAds::ni->idnetowrk.adnetwork.front().mp_id, 0);
  // The local document never reads the house-ad block.
  EXPECT_FALSE(ZorvikAds::PackageF->isSet());
  EXPECT_TRUE(ZorvikAds::arlist->empty());

  // Parsing the local document moves the kind from Local to AGlobal, so the account document is
  // the next one expected.
  EXPECT_EQ(*xmltype, XML::AGlobal);
  EXPECT_EQ(prefs.getString("StartAppID"), "sa-id");
  // Exactly one event is recorded. The log check below compares the whole capture, so an
  // additional line would fail it too.
  EXPECT_EQ(events, (Strings{"InGame XML Available"}));
  EXPECT_EQ(lines(), (Strings{"]]]]]]]]]]]]]]]]]]]]]]]]]]LLLOOOCCCAALLLL]]]]]]]]]]]]]]]]]]]]]]]]]]",
                              "!!!!!!!!  Here We Go !!!!!!!", "localadscomplete"}));
}

// Puts one attribute at a time into an otherwise complete local document, or leaves it out, and
// checks the single stored value it governs.
TEST_F(ParserTest, AttributeRules) {
  struct Case {
    const char* attribute;
    std::optional<std::string> value;  // none: the attribute is left out
    // A function rather than a value, because the store must be read after the parse and not while
    // the table is built.
    std::function<bool()> holds;
    const char* what;
  };
  // A switch is true for "true" in upper, lower or mixed case and for "t"; "yes", "on", "0" and an
  // empty text give false. A missing switch takes its own default, which is true for some and
  // false for others. An order text is split at commas without dropping empty pieces, so
  // "fb,,admob" gives three entries and "" gives one empty entry.
  const Case cases[] = {
      {"AD_RoundRobin", "TRUE", [] { return *ZorvikAds::Ad_RoundRobin; }, "TRUE"},
      {"AD_RoundRobin", "True", [] { return *ZorvikAds::Ad_RoundRobin; }, "True"},
      {"AD_RoundRobin", "t", [] { return *ZorvikAds::Ad_RoundRobin; }, "t"},
      {"AD_RoundRobin", "FALSE", [] { return !*ZorvikAds::Ad_RoundRobin; }, "FALSE"},
      {"AD_RoundRobin", "yes", [] { return !*ZorvikAds::Ad_RoundRobin; }, "yes"},
      {"AD_RoundRobin", "on", [] { return !*ZorvikAds::Ad_RoundRobin; }, "on"},
      {"AD_RoundRobin", "", [] { return !*ZorvikAds::Ad_RoundRobin; }, "empty"},
      {"ADMobFill", "0", [] { return !*ZorvikAds::AdmobFill; }, "ADMobFill 0"},
      {"AD_BigBannerSplash", std::nullopt, [] { return *ZorvikAds::AdmobBigBannerSplash; }, "missing gives true"},
      {"AD_BigBannerSplash", "false", [] { return !*ZorvikAds::AdmobBigBannerSplash; }, "false"},
      {"FB_BtnInterActableFill", std::nullopt, [] { return *ZorvikAds::FBBtnInteractableFill; }, "missing gives true"},
      {"AD_BigBanner", std::nullopt, [] { return !*ZorvikAds::AdmobBigBanner; }, "missing gives false"},
      {"FBClickFillAdjust", std::nullopt, [] { return *ZorvikAds::FBClickFillAdjustSplash == "10"; }, "default 10"},
      {"FBClickFillAdjustPanal", "4", [] { return *ZorvikAds::FBClickFillAdjustPanal == "4"; }, "given"},
      {"CBAppID", std::nullopt, [] { return AdIDs::ChartAppID->isSet() && AdIDs::ChartAppID->empty(); },
       "default empty"},
      {"AppLovin", "alk", [] { return *AdIDs::AppLovinId == "alk"; }, "AppLovin"},
      {"FBNative_Exit_AllID", "own", [] { return *AdIDs::FBNativeExitID_All == "own"; }, "preferred of a pair"},
      {"FBNativeFullScreenID", "fs", [] { return *AdIDs::FBNativeFullScreenID == "fs"; }, "optional kept"},
      {"adDelay", "9", [] { return *AdIDs::AdDelayValue == "1"; }, "adDelay is read from global documents only"},
      {"LocalNativePopup", "false", [] { return !*ZorvikAds::NativeLocalFlag; }, "never read locally"},
      {"AD_NativePopup", "true", [] { return !*ZorvikAds::AD_NativePopupFlag; }, "global only"},
      {"BannerAdOrder", "", [this] { return order(3) == Strings{""}; }, "empty order"},
      {"BannerAdOrder", "fb,,admob",
       [this] {
         return order(3) == Strings{"fb", "", "admob"};
       },
       "empty piece"},
  };
  for (const auto& c : cases) {
    // The framework calls SetUp once per test, so the loop repeats it to keep one row's values out
    // of the next. This resets the statics, but not the fixture's preferences, events or installed
    // packages.
    SetUp();
    // A row without a value removes the attribute; otherwise the value replaces the one in the
    // required set or is added at the end.
    const Attrs attrs =
        c.value ? with(requiredAttrs(), {{c.attribute, *c.value}}) : without(requiredAttrs(), {c.attribute});
    ASSERT_TRUE(parse(document({attrs}))) << c.attribute << ": " << *error;
    EXPECT_TRUE(c.holds()) << c.attribute << " (" << c.what << ")";
  }
}

// All lists share one vector, so storing a list again has to remove its old entries without
// touching the others.
TEST_F(ParserTest, OrderTextIsSplitAtEveryCommaAndReplacesOnlyItsList) {
  ZorvikAds::setdata_orderstring(4, "admob");
  ZorvikAds::setdata_orderstring(3, "x,y");
  ZorvikAds::setdata_orderstring(5, "fb");
  // The old entries "x" and "y" go and three new ones are appended behind the rest. The vector
  // then holds one entry of list 4, one of list 5 and three of list 3, which makes the five
  // checked below.
  ZorvikAds::setdata_orderstring(3, "fb,,admob");
  EXPECT_EQ(order(3), (Strings{"fb", "", "admob"}));
  const auto& all = ZorvikAds::ni->idnetowrk.adnetwork;
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].mp_id, 4);
  EXPECT_EQ(all[1].mp_id, 5);
  EXPECT_EQ(all[2], (ADNetwork{3, "fb", 0}));
  // Spaces around a name belong to the name and are not trimmed.
  ZorvikAds::setdata_orderstring(3, " fb ");
  EXPECT_EQ(order(3), (Strings{" fb "}));
}

// A failed parse reports the line, logs the same text and neither advances the kind nor writes the
// preference nor records an event. Values stored before the error are not rolled back.
TEST_F(ParserTest, ParseErrorsStopWhereTheyOccurAndKeepWhatWasStored) {
  struct Case {
    std::set<std::string> remove;
    Attrs change;
    std::string messagePart;
    int line;  // of the message
  };
  // The document's IDs element starts on line 2.
  const Case cases[] = {
      {{"AdmobBanner"}, {}, "required attribute \"AdmobBanner\"", 2},
      {{"UR"}, {}, "required attribute \"UR\"", 2},
      {{"PackageC"}, {}, "required attribute \"PackageC\"", 2},
      {{"BackFillEnabled"}, {}, "required attribute \"BackFillEnabled\"", 2},
      {{"FBNativePauseID"}, {}, "fallback, the required attribute \"FBNativePauseID\"", 2},
      {{}, {{"NativePopupCount", "3x"}}, "\"NativePopupCount\" is not a decimal integer: \"3x\"", 31},
  };
  for (const auto& c : cases) {
    SetUp();
    ZorvikAds::NativeLocalFlag = true;  // so that the local popup list is read
    auto attrs = with(without(requiredAttrs(), c.remove), c.change);
    EXPECT_FALSE(parse(document({attrs})));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(c.messagePart), std::string::npos) << *error;
    // A search that may match only at position 0 tests for a prefix, so the line number has to
    // open the message.
    EXPECT_EQ(error->rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << *error;
    EXPECT_EQ(lines().back(), "ad configuration: " + *error);
    EXPECT_EQ(*xmltype, XML::Local);
    EXPECT_FALSE(prefs.hasKey("StartAppID"));
    EXPECT_TRUE(events.empty());
  }
  // What came before the missing "UR" stays.
  SetUp();
  EXPECT_FALSE(parse(document({without(requiredAttrs(), {"UR"})})));
  EXPECT_EQ(*AdIDs::AdmobBannerID, "adm-banner");
  EXPECT_EQ(*AGameUtils::MORE_APPS_DN, "Maker Games");
  EXPECT_FALSE(ZorvikAds::UR->isSet());
}

// Texts refused as a whole, before any element is read into the store, and one readable document
// that has nothing to offer.
TEST_F(ParserTest, DocumentsThatAreNotReadable) {
  struct Case {
    std::string text;
    std::string messagePart;
  };
  // The rows are an empty text, an unclosed element, a document type with an entity, a second root
  // element and a repeated attribute. The last one needs a check of its own, as the underlying XML
  // reader accepts it.
  const Case cases[] = {
      {"", "not well-formed XML"},
      {"<Root><IDs a=\"1\"></Root>", "not well-formed XML"},
      {"<!DOCTYPE Root [<!ENTITY x \"expanded\">]>\n<Root><IDs DN=\"&x;\"/></Root>", "document type declarations"},
      {"<Root/><Other/>", "more than one root element"},
      {"<Root><IDs UR=\"a\" UR=\"b\"/></Root>", "attribute \"UR\" appears twice"},
  };
  for (const auto& c : cases) {
    SetUp();
    EXPECT_FALSE(parse(c.text)) << c.text;
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(c.messagePart), std::string::npos) << *error;
    EXPECT_EQ(*xmltype, XML::Local);
    // The preferences outlive the repeated SetUp, so this holds only while no earlier row has
    // parsed successfully. That is why the successful document comes after the loop.
    EXPECT_FALSE(prefs.hasKey("StartAppID"));
  }
  // No IDs element: nothing changes, the preference is still written.
  SetUp();
  EXPECT_TRUE(parse("<Anything><Other UR=\"x\"/></Anything>"));
  EXPECT_FALSE(ZorvikAds::UR->isSet());
  // Only an element that was read can advance the kind; a successful parse alone does not.
  EXPECT_EQ(*xmltype, XML::Local);
  EXPECT_TRUE(prefs.hasKey("StartAppID"));
}

// The same attribute text can act differently depending on the kind of document, so the rows pair
// a kind and an earlier state with a value.
TEST_F(ParserTest, BackFillSwitchByKind) {
  struct Case {
    XML kind;
    bool before;
    const char* value;
    bool after;
  };
  // In a global document "false" leaves a switch that is on as it was, while "no" turns it off. In
  // a local document both turn it off.
  const Case cases[] = {
      {XML::Local, true, "no", false},    {XML::Global, true, "no", false},   {XML::AGlobal, true, "No", false},
      {XML::Global, true, "false", true}, {XML::Local, true, "false", false}, {XML::AGlobal, true, "0", false},
      {XML::Local, false, "True", true},
  };
  for (const auto& c : cases) {
    SetUp();
    xmltype = c.kind;
    // Set after SetUp, which would reset it, and before the parse, which may keep it.
    ZorvikAds::isBackFilledEnabled = c.before;
    Attrs attrs = c.kind == XML::AGlobal ? accountAttrs() : requiredAttrs();
    // The account attributes go in last, so their values for PackageA to PackageE and
    // "BackFillEnabled" replace the required ones, and PackageF to PackageJ are added.
    if (c.kind == XML::Global) attrs = with(attrs, accountAttrs());
    ASSERT_TRUE(parse(document({with(attrs, {{"BackFillEnabled", c.value}})}))) << *error;
    EXPECT_EQ(*ZorvikAds::isBackFilledEnabled, c.after) << xmlKindName(c.kind) << " " << c.value;
  }
}

// An account document supplies house ads and nothing else. Once a fetch outcome has been counted,
// reading it moves the kind to Global and clears the counter and the initialized flag for the next
// round.
TEST_F(ParserTest, AccountDocumentReadsOnlyTheHouseAdsAndAdvancesWhenAFetchDelivered) {
  installed.insert("com.pkg.B");
  xmltype = XML::AGlobal;
  ZorvikAds::isadIDS_loadcounter = 2;
  ZorvikAds::zorvikAdsSdk_initialized = true;
  // Three icon addresses go in and one is kept: the second names the installed com.pkg.B, and
  // "noslash.gif" yields no package id.
  auto attrs = with(accountAttrs(), {{"GICONUR", "http://h/gif/com.g.zero.gif"},
                                     {"GICONUR_C", "http://h/gif/com.pkg.B.gif"},
                                     {"GICONUR_D", "noslash.gif"},
                                     {"FullInsterUR_B", "http://h/full/com.f.b.jpg"},
                                     {"AdmobBanner", "ignored"}});
  ASSERT_TRUE(parse(document({attrs}))) << *error;
  // An account document may carry ad ids, but they are not stored.
  EXPECT_FALSE(AdIDs::AdmobBannerID->isSet());
  EXPECT_EQ(*ZorvikAds::PackageJ, "http://h/img/com.pkg.J.png");
  EXPECT_EQ(*ZorvikAds::arlistgif, (Strings{"http://h/gif/com.g.zero.gif"}));
  EXPECT_EQ(*ZorvikAds::arlistfullinster, (Strings{"http://h/full/com.f.b.jpg"}));
  ASSERT_EQ(ZorvikAds::arlist->size(), 9u);  // com.pkg.B is installed
  // With B left out, C moves up to index 1 directly behind A.
  EXPECT_EQ((*ZorvikAds::arlist)[1], "http://h/img/com.pkg.C.png");
  EXPECT_FALSE((*ZorvikAds::arrpackages)[0].isSet());
  EXPECT_EQ(*xmltype, XML::Global);
  // The counter was 2 before the parse; back at 0 it can record the outcome of the global fetch.
  EXPECT_EQ(*ZorvikAds::isadIDS_loadcounter, 0);
  EXPECT_FALSE(*ZorvikAds::zorvikAdsSdk_initialized);
  EXPECT_EQ(events, (Strings{"Account XML Available"}));
  EXPECT_EQ(lines().back(), "Acount type complete");

  // Read while no fetch has reported: the kind stays.
  SetUp();
  // SetUp has put the counter back to its initial state, and without a counted outcome the kind
  // must not advance.
  xmltype = XML::AGlobal;
  ASSERT_TRUE(parse(document({accountAttrs()})));
  EXPECT_EQ(*xmltype, XML::AGlobal);

  // Elsewhere than on Android the icon list is copied unfiltered.
  SetUp();
  ConfigContext::environment->android = false;
  installed.insert("com.pkg.B");
  xmltype = XML::AGlobal;
  ASSERT_TRUE(parse(document({accountAttrs()})));
  EXPECT_EQ((*ZorvikAds::arrpackages)[1], "http://h/img/com.pkg.B.png");
  // Here the addresses go to arrpackages with the installed com.pkg.B still at index 1, and the
  // filtered list stays empty.
  EXPECT_TRUE(ZorvikAds::arlist->empty());
}

// The kind changes between the elements of one document: the first is read as local and advances
// it to AGlobal, so the second is read under the account rules. Its "DN" is therefore ignored
// while its PackageF is stored.
TEST_F(ParserTest, TwoElementsInALocalDocumentReadTheSecondAsAccountDocument) {
  // With a fetch outcome already counted, the second element can advance the kind again, from
  // AGlobal to Global.
  ZorvikAds::isadIDS_loadcounter = 1;
  auto second = with(accountAttrs(), {{"DN", "Second Maker"}});
  ASSERT_TRUE(parse(document({requiredAttrs(), second}))) << *error;
  EXPECT_EQ(*AGameUtils::MORE_APPS_DN, "Maker Games");
  EXPECT_EQ(*ZorvikAds::PackageF, "http://h/img/com.pkg.F.png");
  EXPECT_EQ(*xmltype, XML::Global);
}

// Picks one entry of the numbered popup list by a seeded random index. Attributes missing for the
// picked index leave the target unset and are not an error.
TEST_F(ParserTest, PopupLists) {
  // A global document without "LocalNativePopup" reads the local list.
  xmltype = XML::Global;
  // The count allows the indexes 0 to 2, but only index 0 has a name. "NativeGameName01" must not
  // be taken for index 1, since names are matched exactly.
  auto attrs = with(requiredAttrs(), {{"NativePopupCount", "3"},
                                      {"NativeGameName0", "Game Zero"},
                                      {"NativeURL0", "http://h/0"},
                                      {"NativeGameName01", "not index 1"}});
  std::set<std::string> picked;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    SetUp();
    // The seed has to follow SetUp, which sets it to 7.
    ConfigContext::environment->seed = seed;
    xmltype = XML::Global;
    ASSERT_TRUE(parse(document({attrs}))) << *error;
    EXPECT_TRUE(*ZorvikAds::NativeLocalFlag);
    EXPECT_EQ(*AdIDs::LocalNativePopupCount, 3);
    picked.insert(AdIDs::LocalNativeGameName->isSet() ? AdIDs::LocalNativeGameName->str() : "<unset>");
  }
  // Forty seeds have to produce both outcomes, the named entry and an entry without a name, and no
  // third one.
  EXPECT_EQ(picked, (std::set<std::string>{"Game Zero", "<unset>"}));

  // The same seed gives the same pick.
  auto pickWith = [&](uint64_t seed) {
    SetUp();
    ConfigContext::environment->seed = seed;
    xmltype = XML::Global;
    auto a = with(requiredAttrs(), {{"NativePopupCount", "5"}});
    // Every index from 0 to 4 gets its own address, so a different pick would show in the result.
    for (int i = 0; i < 5; ++i) a.emplace_back("NativeURL" + std::to_string(i), "u" + std::to_string(i));
    EXPECT_TRUE(parse(document({a})));
    return AdIDs::LocalNativeURL->str();
  };
  EXPECT_EQ(pickWith(11), pickWith(11));

  // A huge count costs nothing; a negative one is refused.
  SetUp();
  xmltype = XML::Global;
  // None of the numbered attributes exist for this count, and the parse still succeeds with the
  // count stored as given.
  ASSERT_TRUE(parse(document({with(requiredAttrs(), {{"NativePopupCount", "2000000000"}})})));
  EXPECT_EQ(*AdIDs::LocalNativePopupCount, 2000000000);
  SetUp();
  xmltype = XML::Global;
  EXPECT_FALSE(parse(document({with(requiredAttrs(), {{"NativePopupCount", "-2"}})})));
}

TEST(ZorvikAdsHelpers, PackageIdOfAHouseAdUrl) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"http://h/icons/com.maker.game.png", "com.maker.game"},
      {"https://cdn.example/a/b/com.x.y.jpeg", "com.x.y"},
      {"no-slash.png", std::nullopt},
      {"http://h/path/noext", std::nullopt},
      {"http://h/path/.png", std::nullopt},
      {"http://h/", std::nullopt},
  };
  for (const auto& [url, id] : cases) EXPECT_EQ(ZorvikAds::GetProductName(url), id) << url;
}

// Ten entries are filled, but the pick covers the indexes 0 to 8 only.
TEST_F(ParserTest, RandomHouseAdPackageNeverTakesTheLastEntry) {
  for (int i = 0; i < 10; ++i) (*ZorvikAds::arrpackages)[static_cast<size_t>(i)] = std::to_string(i);
  std::set<std::string> seen;
  // With nine possible results, 500 draws make it practically certain that each turns up, so the
  // exact comparison checks both that "9" is absent and that the others can be reached.
  for (int i = 0; i < 500; ++i) seen.insert(ZorvikAds::getaddsurlpackage().str());
  EXPECT_EQ(seen, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
}
