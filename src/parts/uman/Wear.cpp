/*
 * Builds wear items and names the nude item of each slot.
 */
#include "parts/uman/Wear.h"

Wear::Wear(int t, const std::string& n, int add_hp, bool add_fire_proof, bool is_free)
    : name(n), type(t), fire_proof(is_free ? false : add_fire_proof), hp(is_free ? 0 : add_hp), free(is_free) {}

bool Wear::IsNude(const std::string& n) { return n == NUDE_HEAD || n == NUDE_BODY || n == NUDE_LEGS; }

// A type other than HEAD or BODY gets the nude legs.
const char* Wear::NudeOf(int t) { return t == HEAD ? NUDE_HEAD : t == BODY ? NUDE_BODY : NUDE_LEGS; }
