#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/files/Settings.h"
#include "engine/scene/Button.h"
#include "engine/system/DesktopPlatform.h"
#include "content/CategoryManager.h"
#include "economy/RankManager.h"
#include "offers/FalconManager.h"
#include "tests/support/StartedGameFixture.h"

namespace {
// A web view fed by the test: it records what the manager asks of it.
class FakeWebView : public WebView {
public:
    bool IsInitialized() const override { return initialized; }
    bool Failed() const override { return failed; }
    void SetMargins(int l, int t, int r, int b) override { margins = {l, t, r, b}; }
    void SetTextZoom(int percent) override { zoom = percent; }
    void SetVisibility(bool v) override { visible = v; }
    void SetInteractionEnabled(bool) override {}
    void EvaluateJS(const std::string& script) override { scripts.push_back(script); }
    void LoadURL(const std::string& url) override { loaded.push_back(url); }
    void Poll() override {}

    bool initialized = true;
    bool failed = false;
    bool visible = false;
    int zoom = 0;
    std::vector<int> margins;
    std::vector<std::string> scripts;
    std::vector<std::string> loaded;
};

class FalconManagerTest : public StartedGameFixture {
protected:
    void SetUp() override {
        StartedGameFixture::SetUp();
        Engine::Settings::Instance().Set("WebAdEndpoint", "https://ads.quorvix.game");
        manager = FalconManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->API_KEY = "ABCDEFGH12345678";
        manager->MakeWebView = [this] {
            auto view = std::make_unique<FakeWebView>();
            view->initialized = viewReady;
            view->failed = viewFails;
            last = view.get();
            return view;
        };
        browser.openAddress = [this](const std::string& address) {
            opened.push_back(address);
            return true;
        };
        Engine::DesktopPlatform::Override(&browser);
    }
    void TearDown() override {
        Engine::DesktopPlatform::Override(nullptr);
        StartedGameFixture::TearDown();
    }

    FalconManager* manager = nullptr;
    FakeWebView* last = nullptr;
    bool viewReady = true;
    bool viewFails = false;
    Engine::DesktopPlatform browser;
    std::vector<std::string> opened;
};
}  // namespace

// The page loads between the fixed margins at full text size, its address
// carries the placement and key with blanks as %20, and the page is asked
// for its user agent.
TEST_F(FalconManagerTest, ShowAdLoadsThePageOnceTheViewIsReady) {
    viewReady = false;
    manager->ShowAd("abc def");
    Run(0.2);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(manager->Showing());
    EXPECT_TRUE(last->loaded.empty()) << "nothing is loaded before the view is ready";
    last->initialized = true;
    Run(0.1);
    EXPECT_EQ(last->loaded,
              std::vector<std::string>{"https://ads.quorvix.game/ui/webview?placement=abc%20def&apiKey=ABCDEFGH12345678"});
    EXPECT_EQ(last->margins, (std::vector<int>{5, 100, 5, 150}));
    EXPECT_EQ(last->zoom, 100);
    EXPECT_TRUE(last->visible);
    ASSERT_FALSE(last->scripts.empty());
    EXPECT_NE(last->scripts[0].find("ua="), std::string::npos);
    EXPECT_TRUE(InputOn());
}

// The page's messages: only events count; "close" closes, "click" opens its
// address when it is a web page and closes; anything else leaves the page up.
TEST_F(FalconManagerTest, MessagesCloseOrOpenAsTheTableSays) {
    const struct {
        const char* message;
        bool closes;
        const char* opens;
    } cases[] = {
        {R"~({"type":"event","name":"close"})~", true, nullptr},
        {R"~({"type":"event","name":"click","data":{"clickUrl":"https://shop.quorvix.game/p?x=1"}})~", true,
         "https://shop.quorvix.game/p?x=1"},
        {R"~({"type":"event","name":"click","data":{"clickUrl":"javascript:alert(1)"}})~", true, nullptr},
        {R"~({"type":"event","name":"click","data":{"clickUrl":"file:///etc/passwd"}})~", true, nullptr},
        {R"~({"type":"event","name":"click"})~", true, nullptr},
        {R"~({"type":"other","name":"close"})~", false, nullptr},
        {R"~({"type":"event","name":"resize"})~", false, nullptr},
        {R"~({"type":5,"name":"close"})~", false, nullptr},
        {"ua=Mozilla/5.0", false, nullptr},
        {"[1,2]", false, nullptr},
        {R"~({"type":"event","name":"close")~", false, nullptr},
    };
    for (const auto& c : cases) {
        opened.clear();
        manager->ShowAd("placement1");
        Run(0.1);
        last->OnMessage(c.message);
        EXPECT_EQ(!manager->Showing(), c.closes) << c.message;
        EXPECT_EQ(manager->CurrentWebView() == nullptr, c.closes) << c.message;
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.opens} : std::vector<std::string>{}) << c.message;
        manager->HideAd();
    }
}

// The close button slides in from the right after the set delay and closes
// the page; a page closed before that keeps the button hidden for good.
TEST_F(FalconManagerTest, CloseButtonAfterTheDelayUnlessThePageClosedFirst) {
    manager->CloseShowTimer = 3;
    manager->ShowAd("placement1");
    Run(2.5);
    EXPECT_FALSE(manager->CloseButton->ActiveSelf());
    Run(2.0);
    ASSERT_TRUE(manager->CloseButton->ActiveSelf());
    EXPECT_NEAR(manager->CloseButton->anchoredPosition.x, -10, 0.5);
    manager->CloseButton->Click();
    EXPECT_FALSE(manager->Showing());

    manager->ShowAd("placement1");
    Run(1.0);
    last->OnMessage(R"~({"type":"event","name":"close"})~");
    Run(5.0);
    EXPECT_FALSE(manager->CloseButton->ActiveSelf());
    EXPECT_FALSE(manager->Showing());
}

// A web view that cannot be had (helper missing or ended) skips the page and
// the game goes on; without an endpoint or a placement id nothing shows.
TEST_F(FalconManagerTest, NoViewNoEndpointOrNoPlacementShowsNothing) {
    viewFails = true;
    manager->ShowAd("placement1");
    Run(0.1);
    EXPECT_FALSE(manager->Showing());
    EXPECT_TRUE(InputOn());

    viewFails = false;
    manager->PlacementIds.clear();
    manager->ShowPlacement(PlacementLogics::GAIN_5TH_BADGE);
    EXPECT_FALSE(manager->Showing());
    manager->PlacementIds[PlacementLogics::GAIN_5TH_BADGE] = "badge5";
    Engine::Settings::Instance().Set("WebAdEndpoint", "");
    manager->ShowPlacement(PlacementLogics::GAIN_5TH_BADGE);
    EXPECT_FALSE(manager->Showing());
    Engine::Settings::Instance().Set("WebAdEndpoint", "https://ads.quorvix.game");
    manager->ShowPlacement(PlacementLogics::GAIN_5TH_BADGE);
    EXPECT_TRUE(manager->Showing());
    ASSERT_NE(last, nullptr);
}

// A placement reached during an animation waits until the game takes input
// again; the fifth rank badge is such a moment.
TEST_F(FalconManagerTest, APlacementWaitsForInputAndTheFifthBadgeOpensOne) {
    manager->PlacementIds[PlacementLogics::GAIN_5TH_BADGE] = "badge5";
    game().BlockInput();
    game().RankManager->OnRankUp(5, 49);
    Run(0.5);
    EXPECT_FALSE(manager->Showing());
    game().ReleaseInput();
    Run(0.1);
    ASSERT_TRUE(manager->Showing());
    manager->HideAd();
    game().RankManager->OnRankUp(4, 30);
    Run(0.5);
    EXPECT_FALSE(manager->Showing());

    manager->PlacementIds[PlacementLogics::BINGO_COMPLETED] = "bingo1";
    game().CategoryManager->OnBingoCompleted();
    Run(0.1);
    ASSERT_TRUE(manager->Showing());
    EXPECT_NE(last->loaded.back().find("placement=bingo1"), std::string::npos);
}
