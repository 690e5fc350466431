/*
 * Builds small display trees and checks their order, stage membership, geometry, hit tests and
 * event delivery. Most tests call a bare Stage directly, so events arrive within the call; the
 * test of the other mouse buttons goes through Headless and reads its results after a frame step.
 * Box supplies named objects and Log turns events into one string, so a single comparison fixes
 * which listeners ran, for which target and in what order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/FrameRegistry.h"
#include "platform/display/Stage.h"
#include "support/Headless.h"

namespace {
// The picture is filled with opaque white, so hit tests find the object over its whole rectangle.
// The name is what Log prints.
std::shared_ptr<Image> Box(int w, int h, const std::string& name) {
  auto img = std::make_shared<Image>(Texture::FromPicture(Picture(w, h, 0xFFFFFFFF)));
  img->name = name;
  return img;
}

// The listeners keep a pointer to this Log, so it must stay in place for as long as events can
// reach them.
struct Log {
  std::vector<std::string> lines;
  void Listen(DisplayObject& o, EventType t, const std::string& tag) {
    o.On(t, [this, tag](DisplayEvent& e) {
      // The target is the object the event is about and current_target the one whose listener
      // runs: "down:b@panel" is a press on b heard by the panel.
      lines.push_back(tag + ":" + (e.target ? e.target->name : "") + "@" + (e.current_target ? e.current_target->name : ""));
    });
  }
  std::string Joined() const {
    std::string s;
    for (auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
  }
};
}  // namespace

TEST(DisplayTree, ChildOrderMovesAndReparenting) {
  auto root = std::make_shared<Sprite>();
  auto a = Box(1, 1, "a"), b = Box(1, 1, "b"), c = Box(1, 1, "c");
  root->AddChild(a);
  root->AddChild(b);
  // Inserting at 0 shifts the others up, giving c, a, b, so b stands at index 2.
  root->AddChildAt(c, 0);
  ASSERT_EQ(root->NumChildren(), 3);
  EXPECT_EQ(root->GetChildAt(0), c);
  EXPECT_EQ(root->GetChildIndex(b.get()), 2);
  root->AddChild(c);  // re-adding moves to the top
  EXPECT_EQ(root->GetChildAt(2), c);
  root->SetChildIndex(c.get(), 0);
  EXPECT_EQ(root->GetChildByName("c"), root->GetChildAt(0));
  auto other = std::make_shared<Sprite>();
  other->AddChild(a);  // moves from root to other
  EXPECT_EQ(a->Parent(), other.get());
  EXPECT_EQ(root->NumChildren(), 2);
  // no cycles
  auto inner = std::make_shared<Sprite>();
  other->AddChild(inner);
  // Here other is already the parent of inner, so this must not close a loop; other ends up with
  // no parent.
  inner->AddChild(other);
  EXPECT_EQ(other->Parent(), nullptr);
  root->RemoveChildren();
  EXPECT_EQ(root->NumChildren(), 0);
  EXPECT_EQ(b->Parent(), nullptr);
}

TEST(DisplayTree, StageEventsReachTheWholeSubtree) {
  auto stage = std::make_shared<Stage>();
  auto branch = std::make_shared<Sprite>();
  branch->name = "branch";
  auto leaf = Box(1, 1, "leaf");
  branch->AddChild(leaf);
  Log log;
  // The casts give both list items one type, as the loop needs; Sprite and Image pointers differ.
  for (DisplayObject* o : {static_cast<DisplayObject*>(branch.get()), static_cast<DisplayObject*>(leaf.get())}) {
    log.Listen(*o, EventType::ADDED_TO_STAGE, "added");
    log.Listen(*o, EventType::REMOVED_FROM_STAGE, "removed");
  }
  auto off = std::make_shared<Sprite>();
  off->AddChild(branch);  // not on stage: no events
  EXPECT_TRUE(log.lines.empty());
  stage->AddChild(off);
  // A parent hears the event before its children, both on entering and on leaving the stage.
  EXPECT_EQ(log.Joined(), "added:branch@branch added:leaf@leaf");
  EXPECT_TRUE(leaf->OnStage());
  EXPECT_EQ(leaf->GetStage(), stage.get());
  log.lines.clear();
  // removal events come while the object still stands on the stage
  bool was_on_stage = false;
  leaf->On(EventType::REMOVED_FROM_STAGE, [&](DisplayEvent&) { was_on_stage = leaf->OnStage(); });
  off->RemoveChild(branch.get());
  EXPECT_EQ(log.Joined(), "removed:branch@branch removed:leaf@leaf");
  EXPECT_TRUE(was_on_stage);
  EXPECT_FALSE(leaf->OnStage());
}

TEST(DisplayTree, EnterFrameGoesToListenersOnStageOnly) {
  auto stage = std::make_shared<Stage>();
  auto on = Box(1, 1, "on"), off = Box(1, 1, "off");
  stage->AddChild(on);
  int n_on = 0, n_off = 0, n_late = 0;
  on->On(EventType::ENTER_FRAME, [&](DisplayEvent&) {
    ++n_on;
    if (n_on == 1) {  // a listener added during the pass waits for the next frame
      on->On(EventType::ENTER_FRAME, [&](DisplayEvent&) { ++n_late; });
    }
  });
  // Listening works off the stage as well: the callback stays silent now and starts once the
  // object is added, with no second call to On.
  int id_off = off->On(EventType::ENTER_FRAME, [&](DisplayEvent&) { ++n_off; });
  FrameRegistry::EnterFrame();
  FrameRegistry::EnterFrame();
  EXPECT_EQ(n_on, 2);
  EXPECT_EQ(n_off, 0);
  EXPECT_EQ(n_late, 1);
  stage->AddChild(off);
  FrameRegistry::EnterFrame();
  EXPECT_EQ(n_off, 1);
  off->Off(id_off);
  FrameRegistry::EnterFrame();
  EXPECT_EQ(n_off, 1);
  // a listener that destroys another object mid-pass does not reach it
  auto victim = Box(1, 1, "victim");
  stage->AddChild(victim);
  int n_victim = 0;
  victim->On(EventType::ENTER_FRAME, [&](DisplayEvent&) { ++n_victim; });
  auto killer = Box(1, 1, "killer");
  stage->AddChildAt(killer, 0);
  // killer registered after victim, so make victim die in on's listener instead (registered first)
  on->On(EventType::ENTER_FRAME, [&](DisplayEvent&) {
    // RemoveFromParent drops the stage's reference and reset drops the last one, so the object is
    // destroyed while the pass is still running. The check also keeps later passes from using the
    // empty pointer.
    if (victim) {
      victim->RemoveFromParent();
      victim.reset();
    }
  });
  FrameRegistry::EnterFrame();
  EXPECT_EQ(n_victim, 0);
}

TEST(DisplayTree, ListenersMayRemoveThemselvesWhileRunning) {
  auto o = Box(1, 1, "o");
  int a = 0, b = 0;
  int id_a = 0;
  // The listener reads id_a through a reference when it runs, by which time On has returned and
  // the id is set.
  id_a = o->On(EventType::CLICK, [&](DisplayEvent&) {
    ++a;
    o->Off(id_a);
  });
  o->On(EventType::CLICK, [&](DisplayEvent&) { ++b; });
  DisplayEvent e{EventType::CLICK};
  o->Dispatch(e);
  DisplayEvent e2{EventType::CLICK};
  o->Dispatch(e2);
  // The first listener ran once and then took itself off; the second must be skipped in neither
  // dispatch.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST(DisplayTree, TransformsBoundsAndPivot) {
  auto root = std::make_shared<Sprite>();
  root->x = 100;
  root->scale_x = root->scale_y = 2;
  auto img = Box(10, 20, "img");
  img->pivot_x = 5;
  img->pivot_y = 10;
  img->x = 20;
  img->y = 30;
  root->AddChild(img);
  // The pivot (5, 10) lands on the image's own position (20, 30). The root then doubles it and
  // adds 100 to x, giving (140, 60).
  Point2 centre = img->LocalToGlobal({5, 10});
  EXPECT_DOUBLE_EQ(centre.x, 140);
  EXPECT_DOUBLE_EQ(centre.y, 60);
  // With no argument the bounds are in global units: the left edge is (20 - 5) * 2 + 100 = 130,
  // and 10x20 doubles to 20x40.
  Rect2 b = img->GetBounds();
  EXPECT_DOUBLE_EQ(b.x, 130);
  EXPECT_DOUBLE_EQ(b.width, 20);
  EXPECT_DOUBLE_EQ(b.height, 40);
  img->rotation = M_PI / 2;  // about the pivot
  Point2 c2 = img->LocalToGlobal({5, 10});
  EXPECT_NEAR(c2.x, 140, 1e-9);
  EXPECT_NEAR(c2.y, 60, 1e-9);
  // Measured in the root's units, the root's scale of 2 drops out.
  Rect2 rb = img->GetBounds(root.get());
  EXPECT_NEAR(rb.width, 20, 1e-9);  // 10x20 turned a quarter
  EXPECT_NEAR(rb.height, 10, 1e-9);
  Point2 back = img->GlobalToLocal(img->LocalToGlobal({3, 7}));
  EXPECT_NEAR(back.x, 3, 1e-9);
  EXPECT_NEAR(back.y, 7, 1e-9);
  img->rotation = 0;
  // The width is set through the scale: 30 over the picture's 10 makes scale_x 3.
  img->SetWidth(30);
  EXPECT_DOUBLE_EQ(img->scale_x, 3);
  EXPECT_DOUBLE_EQ(root->Width(), 30 * 2);  // the image spans 30 in root units
}

TEST(DisplayTree, HitTestingFromTheTop) {
  auto stage = std::make_shared<Stage>();
  auto low = Box(100, 100, "low"), high = Box(50, 50, "high");
  high->x = 25;
  high->y = 25;
  stage->AddChild(low);
  stage->AddChild(high);
  // Both boxes cover this point; the one added later lies on top and wins.
  EXPECT_EQ(stage->ObjectAt(30, 30), high.get());
  EXPECT_EQ(stage->ObjectAt(10, 10), low.get());
  // Where no child is hit, the stage itself is returned rather than null.
  EXPECT_EQ(stage->ObjectAt(150, 10), stage.get());
  high->visible = false;
  EXPECT_EQ(stage->ObjectAt(30, 30), low.get());
  high->visible = true;
  high->touchable = false;
  EXPECT_EQ(stage->ObjectAt(30, 30), low.get());
  // an untouchable container hides its children from hit tests
  auto box = std::make_shared<Sprite>();
  auto child = Box(10, 10, "child");
  child->x = 200;
  box->AddChild(child);
  stage->AddChild(box);
  EXPECT_EQ(stage->ObjectAt(205, 5), child.get());
  box->touchable = false;
  EXPECT_EQ(stage->ObjectAt(205, 5), stage.get());
  // rotated and scaled
  auto rot = Box(40, 10, "rot");
  rot->x = 300;
  rot->y = 100;
  rot->rotation = M_PI / 2;  // now spans x 290..300, y 100..140
  rot->scale_y = 1;
  stage->AddChild(rot);
  EXPECT_EQ(stage->ObjectAt(295, 130), rot.get());
  // Without the rotation this point would be inside the box, which would span x 300..340 and y
  // 100..110.
  EXPECT_EQ(stage->ObjectAt(330, 105), stage.get());
  auto sc = Box(10, 10, "sc");
  sc->x = 400;
  sc->scale_x = sc->scale_y = 3;
  stage->AddChild(sc);
  // Scaled by 3 the box ends at x 430 and y 30, so 428 is inside and 431 outside.
  EXPECT_EQ(stage->ObjectAt(428, 28), sc.get());
  EXPECT_EQ(stage->ObjectAt(431, 5), stage.get());
  // shapes hit only where they have pixels
  auto ring = std::make_shared<Shape>();
  ring->name = "ring";
  ring->DrawCircle(20, 20, 10, 0xFF00FF00);
  ring->x = 500;
  stage->AddChild(ring);
  // The first point is the centre of the circle. The second is local (1, 1), about 27 from the
  // centre with a radius of 10.
  EXPECT_EQ(stage->ObjectAt(520, 20), ring.get());
  EXPECT_EQ(stage->ObjectAt(501, 1), stage.get());
}

TEST(DisplayTree, PointerEventsBubbleClickOverOut) {
  auto stage = std::make_shared<Stage>();
  stage->name = "stage";
  auto panel = std::make_shared<Sprite>();
  panel->name = "panel";
  auto a = Box(10, 10, "a"), b = Box(10, 10, "b");
  b->x = 10;
  panel->AddChild(a);
  panel->AddChild(b);
  stage->AddChild(panel);
  Log log;
  for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(panel.get()),
                           static_cast<DisplayObject*>(a.get()), static_cast<DisplayObject*>(b.get())}) {
    log.Listen(*o, EventType::MOUSE_DOWN, "down");
    log.Listen(*o, EventType::CLICK, "click");
    log.Listen(*o, EventType::MOUSE_OVER, "over");
    log.Listen(*o, EventType::MOUSE_OUT, "out");
    log.Listen(*o, EventType::RELEASE_OUTSIDE, "outside");
  }
  // Entering is told from the outside in, to each object separately but with the same target. The
  // stage listens as well, yet gets no over event.
  stage->PointerMove(5, 5);
  EXPECT_EQ(log.Joined(), "over:a@panel over:a@a");
  log.lines.clear();
  stage->PointerMove(15, 5);  // from a to b: the panel stays entered
  EXPECT_EQ(log.Joined(), "out:a@a over:b@b");
  log.lines.clear();
  stage->PointerDown(15, 5);
  stage->PointerUp(15, 5);
  EXPECT_EQ(log.Joined(), "down:b@b down:b@panel down:b@stage click:b@b click:b@panel click:b@stage");
  log.lines.clear();
  stage->PointerDown(15, 5);
  stage->PointerUp(5, 5);  // up on another object: no click, b hears release outside
  // The release first moves the pointer to a, so out and over come before the release outside.
  EXPECT_EQ(log.Joined(), "down:b@b down:b@panel down:b@stage out:b@b over:a@a outside:b@b");
  log.lines.clear();
  // stopping propagation keeps the event from the parents
  a->On(EventType::MOUSE_DOWN, [](DisplayEvent& e) { e.StopPropagation(); });
  stage->PointerDown(5, 5);
  // The logging listener on a was added first and still runs; only the panel and the stage miss
  // the event.
  EXPECT_EQ(log.Joined(), "down:a@a");
  stage->PointerUp(5, 5);
  log.lines.clear();
  stage->PointerMove(100, 100);
  // Leaving goes from the inside out, the reverse of entering.
  EXPECT_EQ(log.Joined(), "out:a@a out:a@panel");
}

TEST(DisplayTree, LocalCoordinatesInEvents) {
  auto stage = std::make_shared<Stage>();
  auto img = Box(10, 10, "img");
  img->x = 100;
  img->y = 50;
  img->scale_x = 2;
  stage->AddChild(img);
  // Starting at -1 shows that the listener really ran.
  double lx = -1, ly = -1;
  img->On(EventType::MOUSE_DOWN, [&](DisplayEvent& e) {
    lx = e.local_x;
    ly = e.local_y;
  });
  stage->PointerDown(110, 55);
  // Local x is (110 - 100) / 2 = 5, as the image is scaled by 2 across; local y is 55 - 50 = 5.
  EXPECT_DOUBLE_EQ(lx, 5);
  EXPECT_DOUBLE_EQ(ly, 5);
}

TEST(DisplayTree, TouchKeepsTheObjectItBeganOn) {
  auto stage = std::make_shared<Stage>();
  auto a = Box(10, 10, "a"), b = Box(10, 10, "b");
  b->x = 50;
  stage->AddChild(a);
  stage->AddChild(b);
  std::vector<std::string> seen;
  for (auto* o : {a.get(), b.get()}) {
    // The listener copies o and t because both loop variables are gone by the time it runs.
    for (EventType t : {EventType::TOUCH_BEGIN, EventType::TOUCH_MOVE, EventType::TOUCH_END})
      o->On(t, [&seen, o, t](DisplayEvent& e) {
        seen.push_back(o->name + std::to_string(int(t)) + "#" + std::to_string(e.touch_id));
      });
  }
  stage->Touch(1, TouchPhase::BEGIN, 5, 5);
  stage->Touch(2, TouchPhase::BEGIN, 55, 5);
  stage->Touch(1, TouchPhase::MOVE, 55, 5);  // moved over b, still a's
  stage->Touch(1, TouchPhase::END, 55, 5);
  stage->Touch(2, TouchPhase::END, 55, 5);
  int B = int(EventType::TOUCH_BEGIN), M = int(EventType::TOUCH_MOVE), E = int(EventType::TOUCH_END);
  // Each entry is the object's name, the event's number and the touch id. Touches 1 and 2 both end
  // at the same point over b, but each end goes to the object where that touch began.
  std::vector<std::string> want = {"a" + std::to_string(B) + "#1", "b" + std::to_string(B) + "#2",
                                   "a" + std::to_string(M) + "#1", "a" + std::to_string(E) + "#1",
                                   "b" + std::to_string(E) + "#2"};
  EXPECT_EQ(seen, want);
}

#include "platform/display/SimpleButton.h"

TEST(DisplayTree, SimpleButtonStatesAndHitArea) {
  auto stage = std::make_shared<Stage>();
  auto up = Box(10, 10, "up"), over = Box(10, 10, "over"), down = Box(10, 10, "down");
  auto hit = Box(20, 10, "hit");  // wider than the pictures
  auto b = std::make_shared<SimpleButton>(up, over, down, hit);
  b->name = "button";
  stage->AddChild(b);
  int clicks = 0;
  DisplayObject* target = nullptr;
  b->On(EventType::CLICK, [&](DisplayEvent& e) {
    ++clicks;
    target = e.target;
  });
  // The button shows a state by making that state's picture its child 0.
  EXPECT_EQ(b->GetChildAt(0), up);
  stage->PointerMove(15, 5);  // in the hit area only
  EXPECT_EQ(b->CurrentState(), SimpleButton::State::OVER);
  EXPECT_EQ(b->GetChildAt(0), over);
  stage->PointerDown(15, 5);
  EXPECT_EQ(b->GetChildAt(0), down);
  stage->PointerUp(15, 5);
  EXPECT_EQ(b->CurrentState(), SimpleButton::State::OVER);
  EXPECT_EQ(clicks, 1);
  // The target is the button itself, not the state picture or the hit area under the pointer.
  EXPECT_EQ(target, b.get());
  stage->PointerMove(50, 50);
  EXPECT_EQ(b->CurrentState(), SimpleButton::State::UP);
  // A disabled button ignores the press altogether: no click is counted and the state stays UP.
  b->SetEnabled(false);
  stage->PointerDown(5, 5);
  stage->PointerUp(5, 5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->CurrentState(), SimpleButton::State::UP);
}

TEST(DisplayTree, DragWithinBounds) {
  auto stage = std::make_shared<Stage>();
  auto panel = std::make_shared<Sprite>();
  panel->x = 100;
  stage->AddChild(panel);
  auto knob = Box(4, 4, "knob");
  knob->x = 10;
  knob->y = 10;
  panel->AddChild(knob);
  // The pointer must be placed before the drag starts, because the offset is taken from it. In
  // panel units it is at (12, 11) and the knob at (10, 10). Moving to (32, 21) therefore puts the
  // knob at (30, 20).
  stage->PointerMove(112, 11);
  stage->StartDrag(knob.get());
  EXPECT_DOUBLE_EQ(knob->x, 10);  // keeps its offset from the pointer
  stage->PointerMove(132, 21);
  EXPECT_DOUBLE_EQ(knob->x, 30);
  EXPECT_DOUBLE_EQ(knob->y, 20);
  // The limits are in the units of the knob's parent. The pointer at (300, 80) is (200, 80) there
  // and is clamped to x 50; the height of 0 pins y to 10.
  Rect2 track{0, 10, 50, 0};  // a horizontal track
  stage->StartDrag(knob.get(), true, &track);
  stage->PointerMove(300, 80);
  EXPECT_DOUBLE_EQ(knob->x, 50);
  EXPECT_DOUBLE_EQ(knob->y, 10);
  stage->StopDrag();
  // With the drag over, this move must leave the knob where it was.
  stage->PointerMove(110, 10);
  EXPECT_DOUBLE_EQ(knob->x, 50);
  EXPECT_EQ(stage->Dragged(), nullptr);
}

TEST(DisplayTree, MouseActsAsTouchZeroWhenAsked) {
  auto stage = std::make_shared<Stage>();
  auto a = Box(10, 10, "a");
  stage->AddChild(a);
  std::vector<int> phases;
  for (EventType t : {EventType::TOUCH_BEGIN, EventType::TOUCH_MOVE, EventType::TOUCH_END, EventType::TOUCH_HOVER})
    a->On(t, [&phases, t](DisplayEvent& e) {
      // The mouse always comes as touch 0.
      EXPECT_EQ(e.touch_id, 0);
      phases.push_back(int(t));
    });
  stage->PointerMove(5, 5);
  stage->PointerDown(5, 5);
  EXPECT_TRUE(phases.empty());  // off by default
  // The press is ended before the switch, so the sequence below starts with no button held.
  stage->PointerUp(5, 5);
  stage->SetMouseTouches(true);
  stage->PointerMove(5, 5);
  stage->PointerDown(5, 5);
  // With the button down a move is TOUCH_MOVE; with it up, as above, it is TOUCH_HOVER.
  stage->PointerMove(6, 6);
  stage->PointerUp(6, 6);
  std::vector<int> want = {int(EventType::TOUCH_HOVER), int(EventType::TOUCH_BEGIN), int(EventType::TOUCH_MOVE),
                           int(EventType::TOUCH_END)};
  EXPECT_EQ(phases, want);
}

TEST(DisplayTree, RightAndMiddleClicksThroughTheWindowBubbleToTheStage) {
  Headless h;
  ASSERT_TRUE(h.Start(200, 100));
  Stage& st = h.GetStage();
  auto a = Box(50, 50, "a");
  auto b = Box(50, 50, "b");
  b->x = 100;
  st.AddChild(a);
  st.AddChild(b);
  Log log;
  // Only the stage listens, so each line also proves that the event bubbled up from the object it
  // names.
  for (auto [t, tag] : {std::pair{EventType::RIGHT_CLICK, "right"}, std::pair{EventType::MIDDLE_CLICK, "middle"},
                        std::pair{EventType::MOUSE_DOWN, "down"}, std::pair{EventType::MOUSE_UP, "up"},
                        std::pair{EventType::CLICK, "click"}})
    log.Listen(st, t, tag);
  h.PointerDown(10, 10, MouseButton::RIGHT);
  // The release is two pixels away but still on a, so it counts as a click.
  h.PointerUp(12, 12, MouseButton::RIGHT);
  h.PointerDown(10, 10, MouseButton::MIDDLE);
  h.PointerUp(10, 10, MouseButton::MIDDLE);
  h.StepFrames(1);
  EXPECT_EQ(log.Joined(), "right:a@stage middle:a@stage");  // no left-button events, no focus or touch
  log.lines.clear();
  // Down on one object and up on another is no click; nor is an up without its down.
  h.PointerDown(10, 10, MouseButton::RIGHT);
  h.PointerUp(110, 10, MouseButton::RIGHT);
  h.PointerUp(110, 10, MouseButton::MIDDLE);
  h.StepFrames(1);
  EXPECT_EQ(log.Joined(), "");
  // The left button keeps its own events, and a right press in between changes none of them.
  h.PointerDown(110, 10);
  h.PointerDown(110, 10, MouseButton::RIGHT);
  h.PointerUp(110, 10);
  h.StepFrames(1);
  EXPECT_EQ(log.Joined(), "down:b@stage up:b@stage click:b@stage");
}

TEST(DisplayTree, HandCursorFollowsThePointerOverObjectsThatAskForIt) {
  struct Host : StageHost {
    // Each call is recorded, so asking again for a cursor already shown would add an entry.
    std::vector<bool> hands;
    void ApplySize(int, int) override {}
    void ApplyFullScreen(bool) override {}
    void ApplyCursor(bool) override {}
    void ApplyHandCursor(bool hand) override { hands.push_back(hand); }
  } host;
  auto stage = std::make_shared<Stage>();
  stage->SetHost(&host);
  auto row = std::make_shared<Sprite>();
  auto label = Box(10, 10, "label"), plain = Box(10, 10, "plain");
  row->AddChild(label);
  // The flag is set on the row alone, and the label inside it must show the hand too.
  row->hand_cursor = true;
  plain->x = 20;
  stage->AddChild(row);
  stage->AddChild(plain);
  stage->PointerMove(5, 5);  // over a child of the row
  EXPECT_TRUE(stage->HandCursor());
  stage->PointerMove(6, 6);  // still there: nothing new asked of the window
  stage->PointerMove(25, 5);
  EXPECT_FALSE(stage->HandCursor());
  stage->PointerMove(100, 100);
  // Four moves make two calls: the hand on reaching the label and its end on reaching plain. The
  // empty stage wants no hand either, so the last move changes nothing.
  EXPECT_EQ(host.hands, (std::vector<bool>{true, false}));
  stage->SetHost(nullptr);
}
