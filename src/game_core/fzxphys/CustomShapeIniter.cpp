/*
 * Reads basic shape drawings into bodies that serve as shape holders in the facade's shape
 * library, and supplies the text helpers that the compound reader uses too. ReadAll passes each
 * file to CreateShape, which strips namespaces, parses the text and gathers the shapes of all
 * top-level elements in one holder under "#" and the name. Number signals bad text with NaN, and
 * its callers decide whether that means 0 or a dropped point. Parse failures and exceptions while
 * building are reported per drawing, so the others are still read.
 */
#include "game_core/fzxphys/CustomShapeIniter.h"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/ConvexDecomposition.h"
#include "sys/Disk.h"
#include "sys/FileTypeDisk.h"
#include "sys/Sys.h"

namespace {
Fzx& RoundFzx(const char* who) {
  if (!Game::g || !Game::g->fzx)
    throw std::logic_error(std::string(who) + ": make the round's Fzx first (GameIniter does, before the shape libraries)");
  return *Game::g->fzx;
}

double Attr(const pugi::xml_node& n, const char* name) {
  double v = CustomShapeIniter::Number(n.attribute(name).value());
  // With 0 for a missing or malformed value, a rect without a width fails the w > 0 test in
  // CreateShape and adds nothing.
  return std::isfinite(v) ? v : 0;
}

std::string Lower(std::string s) {
  // The cast matters: tolower is undefined for negative char values, which bytes above 127 can be.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void Report(const std::string& name, const std::string& why) {
  Sys::ErrorCatcher(SysError::Make(why, "SvgError"), "Cant read shape: " + name, "CustomShapeIniter");
}
}  // namespace

CustomShapeIniter::CustomShapeIniter() : CustomShapeIniter(RoundFzx("CustomShapeIniter")) {}

CustomShapeIniter::CustomShapeIniter(Fzx& fzx) : fzx_(fzx) { ReadAll(); }

void CustomShapeIniter::ReadAll() {
  if (!Sys::disk) return;
  FileTable files =
      Sys::disk->helper.FilesToObject(Sys::disk->folder_app + FOLDER, FileTypeDisk::SVG_FILE_TYPE, false);
  for (const auto& [name, file] : files) CreateShape(file.text, name);
}

std::string CustomShapeIniter::StripNamespaces(const std::string& text) {
  // Every " xmlns...=" followed by a double-quoted value goes.
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // The leading space is dropped with the declaration: <svg xmlns="u" id="a"> becomes <svg
    // id="a">. Only a plain space starts a match, so a declaration after a tab or line break is
    // kept.
    if (text[i] == ' ' && i + 6 <= text.size() && Lower(text.substr(i + 1, 5)) == "xmlns") {
      size_t eq = text.find('=', i + 6);
      if (eq != std::string::npos && eq + 1 < text.size() && text[eq + 1] == '"') {
        size_t end = text.find('"', eq + 2);
        // Without a closing quote nothing is skipped and the text is copied as it stands.
        if (end != std::string::npos) {
          i = end + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

double CustomShapeIniter::Number(const std::string& text) {
  size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  if (a == b) return NAN;
  std::string s = text.substr(a, b - a);
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The whole trimmed text must be a number: "12" passes, "12px" gives NaN. strtod also accepts
  // "inf", which is why callers test isfinite and not just for NaN.
  return end == s.c_str() + s.size() ? v : NAN;
}

std::vector<PhysVec> CustomShapeIniter::ReadPoints(const std::string& points) {
  std::vector<PhysVec> out;
  std::string piece;
  auto take = [&] {
    size_t comma = piece.find(',');
    // A pair is one piece with no blank inside: "10,20" gives (10, 20) and "1,2,3" gives (1, 2),
    // while "10", ",5" and "10," are dropped.
    if (comma != std::string::npos && comma > 0) {
      size_t second = piece.find(',', comma + 1);
      double x = Number(piece.substr(0, comma));
      double y = Number(piece.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1));
      if (std::isfinite(x) && std::isfinite(y)) out.push_back({x, y});
    }
    piece.clear();
  };
  for (char c : points) {
    if (c == '\n' || c == '\r' || c == '\b' || c == ' ' || c == '\t')
      take();
    else
      piece += c;
  }
  // The last pair usually has no blank after it, so it is taken here; an empty piece adds nothing.
  take();
  return out;
}

void CustomShapeIniter::CreateShape(const std::string& text, const std::string& name) {
  std::string clean = StripNamespaces(text);
  pugi::xml_document doc;
  pugi::xml_parse_result res = doc.load_buffer(clean.data(), clean.size());
  if (!res || !doc.document_element()) {
    Report(name, res ? "no root element" : res.description());
    return;
  }
  const std::string key = "#" + name;
  std::shared_ptr<PhysBody> holder;  // the entry's shapes
  try {
    for (pugi::xml_node child : doc.document_element().children()) {
      if (child.type() != pugi::node_element) continue;
      // Made at the first element, so a drawing without elements leaves the library as it was. The
      // kind does not reach the game objects: OnsBodyBuilder copies the shapes into a body of the
      // object's own kind.
      if (!holder) holder = PhysBody::Make(BodyKind::STATIC);
      std::string el = Lower(child.name());
      if (el == "polygon") {
        for (const auto& piece : ConvexDecomposition::Decompose(ReadPoints(child.attribute("points").value())))
          holder->AddPolygon(piece);
      } else if (el == "circle") {
        double r = Attr(child, "r");
        if (r > 0) holder->AddCircle(r, {Attr(child, "cx"), Attr(child, "cy")});
      } else if (el == "rect") {
        double w = Attr(child, "width"), h = Attr(child, "height");
        if (w > 0 && h > 0) holder->AddBox({Attr(child, "x"), Attr(child, "y"), w, h});
      }
      // The entry is set after each element, always to the same holder, so shapes read before an
      // exception stay available.
      if (!fzx_.multshaper) fzx_.multshaper = std::make_unique<ShapeLibrary>();
      (*fzx_.multshaper)[key] = holder;
    }
  } catch (const std::exception& e) {
    Report(name, e.what());
  }
}
