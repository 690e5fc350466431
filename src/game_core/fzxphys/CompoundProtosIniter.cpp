/*
 * Turns compound drawings into prototypes that compound units later copy. Construction puts a
 * fresh library into the facade, then ReadAll hands each drawing's text to CreateCompound, which
 * parses it and stores the result under "$" and the name. Inside a drawing the first part with
 * area becomes the main body and later ones are joined to it, so document order decides the
 * structure. Number parsing and namespace removal come from CustomShapeIniter. The default
 * constructor throws when the round has no facade yet.
 */
#include "game_core/fzxphys/CompoundProtosIniter.h"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/CustomShapeIniter.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/ConvexDecomposition.h"
#include "sys/Disk.h"
#include "sys/FileTypeDisk.h"
#include "sys/Sys.h"

namespace {
Fzx& CompoundFzx() {
  if (!Game::g || !Game::g->fzx)
    throw std::logic_error("CompoundProtosIniter: make the round's Fzx first (GameIniter does, before the shape libraries)");
  return *Game::g->fzx;
}

double FiniteAttr(const pugi::xml_node& n, const char* name) {
  // A missing attribute reads as empty text, which Number turns into NaN; here it becomes 0, so a
  // circle without cx is centred at x = 0.
  double v = CustomShapeIniter::Number(n.attribute(name).value());
  return std::isfinite(v) ? v : 0;
}

// The pin point of a path meant as one move-to ("M 12,30"); false when its text gives no two numbers.
bool PinOf(const pugi::xml_node& path, PhysVec& pin) {
  std::string d = path.attribute("d").value();
  for (char& c : d) c = char(std::tolower(static_cast<unsigned char>(c)));
  size_t m = d.find('m');
  if (m != std::string::npos) d.erase(m, 1);
  size_t comma = d.find(',');
  if (comma == std::string::npos) return false;
  // A third value is cut off: "M 12,30,5" still gives (12, 30). A further command spoils the y
  // text instead: "M 1,2 L 3,4" leaves "2 l 3", which is no number, so the result is false.
  size_t second = d.find(',', comma + 1);
  double x = CustomShapeIniter::Number(d.substr(0, comma));
  double y = CustomShapeIniter::Number(d.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1));
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  pin = {x, y};
  return true;
}
}  // namespace

CompoundProtosIniter::CompoundProtosIniter() : CompoundProtosIniter(CompoundFzx()) {}

CompoundProtosIniter::CompoundProtosIniter(Fzx& fzx) : fzx_(fzx) {
  fzx_.compoundprotos = std::make_unique<CompoundLibrary>();
  ReadAll();
}

void CompoundProtosIniter::ReadAll() {
  if (!Sys::disk) return;
  FileTable files =
      Sys::disk->helper.FilesToObject(Sys::disk->folder_app + FOLDER, FileTypeDisk::SVG_FILE_TYPE, false);
  for (const auto& [name, file] : files) CreateCompound(file.text, name);
}

void CompoundProtosIniter::CreateCompound(const std::string& text, const std::string& name) {
  if (!fzx_.compoundprotos) fzx_.compoundprotos = std::make_unique<CompoundLibrary>();
  std::string clean = CustomShapeIniter::StripNamespaces(text);
  pugi::xml_document doc;
  pugi::xml_parse_result res = doc.load_buffer(clean.data(), clean.size());
  if (!res || !doc.document_element()) {
    Sys::ErrorCatcher(SysError::Make(res ? "no root element" : res.description(), "SvgError"),
                      "Cant read compound: " + name, "CompoundProtosIniter");
    return;
  }
  std::vector<pugi::xml_node> kids;
  // Only elements are kept, so kids[i + 1] is the next element even when text or comments stand
  // between.
  for (pugi::xml_node child : doc.document_element().children())
    if (child.type() == pugi::node_element) kids.push_back(child);
  // A drawing without a usable part still gets an entry, with no bodies; OnsBodyBuilder tests for
  // that before it copies a prototype.
  Compound c;
  for (size_t i = 0; i < kids.size(); ++i) {
    std::string el = kids[i].name();
    std::shared_ptr<PhysBody> body;
    if (el == "polygon") {
      body = PhysBody::Make(BodyKind::DYNAMIC);
      for (const auto& piece :
           ConvexDecomposition::Decompose(CustomShapeIniter::ReadPoints(kids[i].attribute("points").value())))
        body->AddPolygon(piece);
    } else if (el == "circle") {
      body = PhysBody::Make(BodyKind::DYNAMIC);
      double r = FiniteAttr(kids[i], "r");
      if (r > 0) body->AddCircle(r);
      body->SetPosition({FiniteAttr(kids[i], "cx"), FiniteAttr(kids[i], "cy")});
    } else {
      continue;
    }
    double area = 0;
    for (const auto& shape : body->Shapes()) area += shape->Area();
    // Written as a negation so that a NaN area is rejected too.
    if (!(area > 0)) {
      // A part without area weighs nothing to pin and has nothing to collide with: no body, no joint.
      Sys::Out("Part without area left out of compound " + name + ": " + el + " " + std::to_string(i + 1),
               "CompoundProtosIniter");
      continue;
    }
    // The main body gets no joint, so joints[k] belongs to bodies[k + 1]. A path straight after
    // the main part has no effect.
    if (c.bodies.empty()) {
      c.bodies.push_back(body);
      continue;
    }
    // This refers into c.bodies, and the push_back below may move the vector's storage, so main
    // must not be used after it.
    const std::shared_ptr<PhysBody>& main = c.bodies.front();
    PhysVec pin;
    std::shared_ptr<PhysJoint> j;
    // The pin is in drawing coordinates and each body needs it in its own: for an unrotated circle
    // at (10, 20), the pin (12, 30) becomes (2, 10). Without a usable path the part is pinned at
    // its own position.
    if (i + 1 < kids.size() && std::string(kids[i + 1].name()) == "path" && PinOf(kids[i + 1], pin))
      j = PhysJoint::MakePivot(main, body, main->WorldToLocal(pin), body->WorldToLocal(pin));
    else
      j = PhysJoint::MakePivot(main, body, main->WorldToLocal(body->Position()), {0, 0});
    // Parts pinned together turn on each other: they must not push each other apart as well.
    j->SetCollideBodies(false);
    c.bodies.push_back(body);
    c.joints.push_back(j);
  }
  (*fzx_.compoundprotos)["$" + name] = std::move(c);
}
