/*
 * Keeps listeners in channels named by event type and delivers each event to the channel that
 * matches. Adding or removing a listener also sweeps out those in its channel whose owners are
 * gone, and the queries ignore such listeners. Dispatch works on a copy of the list, so a listener
 * may change the registrations while an event is being delivered.
 */
#include "base/events.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/log.h"

namespace domovane {
namespace {

bool AnyAlive(const std::vector<EventListener>& listeners) {
  return std::ranges::any_of(listeners, [](const EventListener& listener) { return bool(listener); });
}

}  // namespace

void EventContext::ThrowWrongData(const std::type_info& wanted) const {
  throw std::logic_error(fmt::format("event {} carries {}, not {}", type, data.type().name(), wanted.name()));
}

EventDispatcher::Channel* EventDispatcher::FindChannel(std::string_view type) {
  const auto found = std::ranges::find(_channels, type, &Channel::type);
  return found == _channels.end() ? nullptr : &*found;
}

void EventDispatcher::AddEventListener(std::string_view type, EventListener listener) {
  if (!listener) return;
  // Adding an equal listener again moves it to the end of the list instead of making it fire
  // twice.
  RemoveEventListener(type, listener);
  Channel* channel = FindChannel(type);
  if (!channel) channel = &_channels.emplace_back(Channel{std::string(type), {}});
  channel->listeners.push_back(std::move(listener));
}

void EventDispatcher::SetEventListener(std::string_view type, EventListener listener) {
  // An empty listener therefore just clears the type, since AddEventListener ignores it.
  RemoveEventListeners(type);
  AddEventListener(type, std::move(listener));
}

void EventDispatcher::RemoveEventListener(std::string_view type, const EventListener& listener) {
  if (Channel* channel = FindChannel(type)) {
    std::erase_if(channel->listeners, [&](const EventListener& held) { return !held || held == listener; });
  }
}

void EventDispatcher::RemoveEventListeners(std::string_view type) {
  if (Channel* channel = FindChannel(type)) channel->listeners.clear();
}

void EventDispatcher::RemoveEventListeners() {
  _channels.clear();
}

bool EventDispatcher::HasEventListener(std::string_view type) const {
  const auto found = std::ranges::find(_channels, type, &Channel::type);
  return found != _channels.end() && AnyAlive(found->listeners);
}

std::vector<std::string> EventDispatcher::ListenedTypes() const {
  std::vector<std::string> types;
  for (const Channel& channel : _channels) {
    if (AnyAlive(channel.listeners)) types.push_back(channel.type);
  }
  return types;
}

void EventDispatcher::DispatchEvent(std::string_view type, std::any data) {
  EventContext context{.type = type, .initiator = this, .data = std::move(data)};
  DispatchEvent(context);
}

void EventDispatcher::DispatchEvent(EventContext& context) {
  const Channel* channel = FindChannel(context.type);
  if (!channel) return;
  // The initiator is left alone, so a context passed on through several dispatchers still names
  // where it began.
  context.sender = this;
  // A listener added during delivery waits for the next event. One removed meanwhile is still
  // called, unless its owner has gone.
  const std::vector<EventListener> snapshot = channel->listeners;
  // Listeners that take the context run first, then those without arguments, whatever order they
  // were added in; within each group that order holds.
  for (const bool withContext : {true, false}) {
    for (const EventListener& listener : snapshot) {
      if (listener.takesArguments() == withContext) Guarded([&] { listener(context); });
    }
  }
}

}  // namespace domovane
