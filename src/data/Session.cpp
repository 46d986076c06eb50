/*
 * Keeps the current session in a pointer that installSession sets, and falls back to a
 * function-local static session while that pointer is null.
 */
#include "data/Session.h"

#include "data/VornDBPro.h"

namespace hv {
namespace {

Session& ownSession()
{
    static Session own;
    return own;
}

Session* current = nullptr;

}  // namespace

Session::Session() = default;
Session::~Session() = default;

Session& session()
{
    return current ? *current : ownSession();
}

Session* installSession(Session* next)
{
    // Read through session(), so replacing the program's own session returns its address rather
    // than nullptr.
    Session* previous = &session();
    current = next;
    return previous;
}

}  // namespace hv
