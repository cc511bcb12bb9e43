#include "editor/grid_wheel.h"
#include "editor/grid_window.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pinwright;

namespace {

struct Message {
    MessageId id;
    WParam wParam;
    LParam lParam;
    bool operator==(const Message&) const = default;
};

// The grid's own procedure in these tests: records what reaches it.
std::vector<Message> delivered;
constexpr LResult kOwnResult = 77;

LResult RecordingProc(WindowHandle, MessageId id, WParam wParam, LParam lParam) {
    delivered.push_back({id, wParam, lParam});
    return kOwnResult;
}

WParam Wheel(int delta, std::uint16_t keys = 0) {
    return MakeWParam(keys, static_cast<std::uint16_t>(static_cast<std::int16_t>(delta)));
}

class GridWheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        delivered.clear();
        window.scrollBar = [this](int bar) -> std::optional<ScrollInfo> {
            if (bar != kSbVert || !hasScrollBar)
                return std::nullopt;
            ScrollInfo info;
            info.nMax = 19;
            info.nPage = 10;
            return info;
        };
    }

    NativeWindow window{&RecordingProc};
    bool hasScrollBar = true;
};

} // namespace

TEST_F(GridWheelTest, EachWheelMessageScrollsOneLineThenReachesTheGrid) {
    ASSERT_TRUE(HookGridWheel(&window));
    const LParam where = MakeLParam(100, 200);
    const struct {
        int delta;
        std::uint16_t keys;
        int request;
    } cases[] = {
        {120, 0, kSbLineUp},    // away from the user
        {360, 0, kSbLineUp},    // several notches in one message: still one line
        {-120, 0, kSbLineDown}, // towards the user
        {-1, 0x0008, kSbLineDown}, {0, 0, kSbLineDown}, // no delta counts as towards
        {1, 0x0004, kSbLineUp},
    };
    for (const auto& c : cases) {
        delivered.clear();
        const WParam wParam = Wheel(c.delta, c.keys);
        EXPECT_EQ(SendMessageA(&window, kWmMouseWheel, wParam, where), kOwnResult);
        const std::vector<Message> expected = {{kWmVScroll, static_cast<WParam>(c.request), 0},
                                               {kWmMouseWheel, wParam, where}};
        EXPECT_EQ(delivered, expected) << "delta " << c.delta;
    }
}

TEST_F(GridWheelTest, WithoutAVerticalScrollBarTheWheelOnlyReachesTheGrid) {
    hasScrollBar = false;
    ASSERT_TRUE(HookGridWheel(&window));
    SendMessageA(&window, kWmMouseWheel, Wheel(-120), 0);
    EXPECT_EQ(delivered, (std::vector<Message>{{kWmMouseWheel, Wheel(-120), 0}}));
}

TEST_F(GridWheelTest, OtherMessagesPassUnchanged) {
    ASSERT_TRUE(HookGridWheel(&window));
    EXPECT_EQ(SendMessageA(&window, kWmVScroll, kSbLineDown, 5), kOwnResult);
    EXPECT_EQ(SendMessageA(&window, 0x0201, 1, 2), kOwnResult);
    EXPECT_EQ(delivered, (std::vector<Message>{{kWmVScroll, kSbLineDown, 5}, {0x0201, 1, 2}}));
}

TEST_F(GridWheelTest, HookKeepsTheOwnProcedureAndUnhookPutsItBack) {
    ASSERT_TRUE(HookGridWheel(&window));
    EXPECT_EQ(GetPropA(&window, "HFGSubClassDefProc"), ProcToLong(&RecordingProc));
    EXPECT_EQ(GetWindowLongA(&window, kGwlWndProc), ProcToLong(&GridWheelProc));

    ASSERT_TRUE(HookGridWheel(&window)) << "a second hook changes nothing";
    EXPECT_EQ(GetPropA(&window, "HFGSubClassDefProc"), ProcToLong(&RecordingProc));

    EXPECT_TRUE(UnhookGridWheel(&window));
    EXPECT_EQ(GetWindowLongA(&window, kGwlWndProc), ProcToLong(&RecordingProc));
    EXPECT_EQ(GetPropA(&window, "HFGSubClassDefProc"), ProcToLong(&RecordingProc))
        << "the property stays on the window";

    delivered.clear();
    SendMessageA(&window, kWmMouseWheel, Wheel(120), 0);
    EXPECT_EQ(delivered, (std::vector<Message>{{kWmMouseWheel, Wheel(120), 0}}))
        << "unhooked, the wheel no longer scrolls";
}

TEST_F(GridWheelTest, UnhookWithoutHookReturnsTrueAndChangesNothing) {
    EXPECT_TRUE(UnhookGridWheel(&window));
    EXPECT_EQ(GetWindowLongA(&window, kGwlWndProc), ProcToLong(&RecordingProc));
    EXPECT_EQ(GetPropA(&window, "HFGSubClassDefProc"), 0);
}

TEST_F(GridWheelTest, NoWindowFailsAndAProcedureWithoutItsOwnAnswersZero) {
    EXPECT_FALSE(HookGridWheel(nullptr));
    EXPECT_FALSE(UnhookGridWheel(nullptr));
    EXPECT_EQ(GridWheelProc(&window, kWmMouseWheel, Wheel(120), 0), 0);
    EXPECT_EQ(delivered, (std::vector<Message>{{kWmVScroll, kSbLineUp, 0}}));
}

TEST(GridWindowTest, TheHookedGridScrollsOneRowPerWheelMessage) {
    Grid grid(21, 7); // 20 points
    grid.setVisibleRowCount(10);
    GridWindow gridWindow(grid);
    const WindowHandle handle = gridWindow.handle();

    SendMessageA(handle, kWmMouseWheel, Wheel(-120), 0);
    EXPECT_EQ(grid.TopRow(), 1) << "not hooked: the grid ignores the wheel";

    ASSERT_TRUE(HookGridWheel(handle));
    SendMessageA(handle, kWmMouseWheel, Wheel(-360), 0);
    EXPECT_EQ(grid.TopRow(), 2);
    SendMessageA(handle, kWmMouseWheel, Wheel(-120), 0);
    EXPECT_EQ(grid.TopRow(), 3);
    SendMessageA(handle, kWmMouseWheel, Wheel(120), 0);
    EXPECT_EQ(grid.TopRow(), 2);

    grid.setRows(11); // 10 points: all in view, no scroll bar
    grid.setTopRow(1);
    ScrollInfo info;
    info.cbSize = sizeof(ScrollInfo);
    info.fMask = kSifAll;
    EXPECT_FALSE(GetScrollInfo(handle, kSbVert, &info));
    SendMessageA(handle, kWmMouseWheel, Wheel(-120), 0);
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST(GridWindowTest, TheScrollBarAnswersAValidQueryOnly) {
    Grid grid(31, 7);
    grid.setVisibleRowCount(10);
    grid.setTopRow(5);
    GridWindow gridWindow(grid);

    ScrollInfo info;
    info.cbSize = sizeof(ScrollInfo);
    info.fMask = kSifAll;
    ASSERT_TRUE(GetScrollInfo(gridWindow.handle(), kSbVert, &info));
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 29);
    EXPECT_EQ(info.nPage, 10u);
    EXPECT_EQ(info.nPos, 4);

    ScrollInfo wrongSize = info;
    wrongSize.cbSize = 24;
    EXPECT_FALSE(GetScrollInfo(gridWindow.handle(), kSbVert, &wrongSize));
    ScrollInfo noMask = info;
    noMask.fMask = 0;
    EXPECT_FALSE(GetScrollInfo(gridWindow.handle(), kSbVert, &noMask));
    EXPECT_FALSE(GetScrollInfo(gridWindow.handle(), 0, &info)) << "no horizontal bar";
}
