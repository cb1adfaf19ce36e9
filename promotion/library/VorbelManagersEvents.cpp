// The promotion manager's impression and click reports: collected per kind and sent in one request at most once
// per `minSendEventOffsetTime` of unscaled time. While a kind's send is in flight its new reports stay collected,
// so each report travels once; a failed send puts its reports back for the next one.
#include "engine/runtime/Time.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/PromotDetailFillItem.h"
#include "promotion/library/ServerConnector.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

// The clock of the send interval; a set unscaledTimeSource replaces the engine's time.
float VorbelManagers::UnscaledNow() const {
  return unscaledTimeSource ? unscaledTimeSource() : engine::Time::unscaledTime();
}

// A report without resource ids is logged and not collected. The item may lack gameInfo, in which
// case the name in the log is empty.
void VorbelManagers::AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& collection,
                                     const PromotDetailFillItem& item) {
  if (item.resource_ids.empty()) {
    const std::string name = item.gameInfo ? item.gameInfo->name : std::string();
    PromotDebug::LogError(name + " -> Null Promot Event Resource Ids of " + name + ", ", item.gameObject());
    return;
  }
  collection.emplace_back(item);
}

void VorbelManagers::AddClickEvent(const PromotDetailFillItem& item) {
  AddPromotEvents(currentClickEventIds, item);
  SendClickEventToServer();
}

// Without checkSendCondition the report is only collected and travels with a later send of
// displayed events.
void VorbelManagers::AddDisplayedEvent(const PromotDetailFillItem& item, bool checkSendCondition) {
  AddPromotEvents(currentDisplayedEventIds, item);
  if (checkSendCondition) SendDisplayedEventToServer();
}

void VorbelManagers::SendClickEventToServer() {
  SendPromotEventsToServer(preSendClickEventTime, minSendEventOffsetTime, currentClickEventIds, inSendingClickEventIds,
                           [this] { SendClickEventRoutine(); });
}

void VorbelManagers::SendDisplayedEventToServer() {
  SendPromotEventsToServer(preSendDisplayEventTime, minSendEventOffsetTime, currentDisplayedEventIds,
                           inSendingDisplayedEventIds, [this] { SendDisplayedEventRoutine(); });
}

// Shared by both kinds, each with its own time and lists. The reports move from collected to
// inSend, which holds the request's content and also marks a send in flight until its success or
// fail callback empties it.
void VorbelManagers::SendPromotEventsToServer(float& lastSendTime, float minimumInterval,
                                              std::vector<PromotEventBodyPromotIDs>& collected,
                                              std::vector<PromotEventBodyPromotIDs>& inSend,
                                              const std::function<void()>& sendStep) {
  const float now = UnscaledNow();
  // With an interval of 10 and the last send at 100, time 105 returns (100 > 95) and time 110 goes
  // on (100 > 100 is false).
  if (lastSendTime > now - minimumInterval) return;
  // Checked before lastSendTime is written, so an attempt stopped by a running send does not use
  // up the interval.
  if (!inSend.empty()) return;
  lastSendTime = now;
  // The move must be complete before sendStep, because the routine passes the inSend list to the
  // connector.
  inSend.insert(inSend.end(), collected.begin(), collected.end());
  collected.clear();
  sendStep();
}

void VorbelManagers::SendClickEventRoutine() {
  StartCoroutine(ServerConnector::SendClickEvenst(
      [this](PromotResponseBodyMessage& response) {
        SendPromotEventsSuccess(inSendingClickEventIds, "SendClickEventSuccess", response);
      },
      [this](const std::string& failInfo) {
        SendPromotEventsFail(currentClickEventIds, inSendingClickEventIds, "SendClickEventFail", failInfo);
      },
      false, inSendingClickEventIds));
}

void VorbelManagers::SendDisplayedEventRoutine() {
  StartCoroutine(ServerConnector::SendDisplayedEvenst(
      [this](PromotResponseBodyMessage& response) {
        SendPromotEventsSuccess(inSendingDisplayedEventIds, "SendDisplayedEventSuccess", response);
      },
      [this](const std::string& failInfo) {
        SendPromotEventsFail(currentDisplayedEventIds, inSendingDisplayedEventIds, "SendDisplayedEventFail", failInfo);
      },
      false, inSendingDisplayedEventIds));
}

// Emptying inSend drops the delivered reports and lets the next send of this kind pass.
void VorbelManagers::SendPromotEventsSuccess(std::vector<PromotEventBodyPromotIDs>& inSend, const char* callbackName,
                                             const PromotResponseBodyMessage& response) {
  inSend.clear();
  PromotDebug::Log(std::string(callbackName) + ":" + response.ToString());
}

// With A and B in flight and C collected meanwhile, a failure leaves C, A, B. No retry starts
// here: the reports wait for a later send call, and lastSendTime still holds the time of the
// failed attempt, so the interval applies to it as well.
void VorbelManagers::SendPromotEventsFail(std::vector<PromotEventBodyPromotIDs>& collected,
                                          std::vector<PromotEventBodyPromotIDs>& inSend, const char* callbackName,
                                          const std::string& failInfo) {
  collected.insert(collected.end(), inSend.begin(), inSend.end());
  inSend.clear();
  PromotDebug::LogError(std::string(callbackName) + ":" + failInfo);
}

}  // namespace Vorbel
