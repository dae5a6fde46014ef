// The phone's ears and voice. It hears the sentences given with `phone say`, and otherwise takes turns
// through a few examples.

#include <deque>
#include <utility>

#include "base/text.h"
#include "platform/engine/timers.h"
#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr const char* kExamples[] = {"打开客厅吊灯", "打开客厅空调", "打开窗帘", "今天天气怎么样",
                                     "关闭客厅吊灯"};
constexpr int kLevels[] = {6, 15, 24, 12, 27, 18, 9, 21};
constexpr double kLevelInterval = 0.1;
// At one level every 0.1 seconds, that is about five seconds of listening.
constexpr int kLevelsPerSentence = 50;  // After these the speaker has finished, stopped or not.

// One turn of listening runs from Start, through the levels that the timer sends, to Stop, which
// reports a single utterance. Sentences from the commands queue in `_waiting` and go before the
// built-in examples.
class Recogniser : public Owner {
 public:
  struct Utterance {
    std::string text;
    bool isError = false;
  };

  explicit Recogniser(Simulator&) {}

  void Start() {
    _listening = true;
    _levelsSent = 0;
    shell::SendMessage("KOnBeginOfSpeech");
    Timers::o().Add(kLevelInterval, 0, Bind(&Recogniser::SendLevel));
  }

  // Ends the turn without a message and without taking an utterance, so a waiting sentence is kept
  // for the next turn.
  void Cancel() {
    _listening = false;
    Timers::o().Remove(Bind(&Recogniser::SendLevel));
  }

  void Stop() {
    // Without this, a Stop outside a turn, such as the one Hear makes while the app isn't
    // listening, would use up a sentence that nobody hears.
    if (!_listening) return;
    // Listening ends before any message goes out, so a Stop made in reply to one finds nothing
    // left to end.
    Cancel();
    shell::SendMessage("KOnEndOfSpeech");
    const Utterance heard = Next();
    // A failure ends the turn with the error alone: neither a result nor the completion follows.
    if (heard.isError) return shell::SendMessage("KOnSpeechError", heard.text);
    // A real recogniser reports in pieces.
    const std::string start = text::Left(heard.text, 2);
    shell::SendMessage("KOnSpeechResult", start);
    // The rest starts where the first piece ended, counted in bytes, so the app gets the whole
    // sentence by joining the two.
    shell::SendMessage("KOnSpeechResult", heard.text.substr(start.size()));
    shell::SendMessage("KOnSpeechComplete");
  }

  // Heard at once if the app is listening, and otherwise the next time it has listened.
  void Hear(Utterance utterance) {
    // Queued before Stop, which takes from the front: if older sentences still wait, the oldest is
    // reported first.
    _waiting.push_back(std::move(utterance));
    Stop();
  }

 private:
  void SendLevel() {
    shell::SendMessage("KOnVolumeChanged", std::to_string(kLevels[_levelsSent % std::size(kLevels)]));
    if (++_levelsSent == kLevelsPerSentence) Stop();
  }

  Utterance Next() {
    // Only a turn with nothing waiting moves the examples on; after the fifth they start again.
    if (_waiting.empty()) return {kExamples[_examplesHeard++ % std::size(kExamples)]};
    Utterance next = std::move(_waiting.front());
    _waiting.pop_front();
    return next;
  }

  bool _listening = false;
  int _levelsSent = 0;
  std::size_t _examplesHeard = 0;
  std::deque<Utterance> _waiting;
};

}  // namespace

void InstallPhoneSpeech(Simulator& sim) {
  Phone& phone = sim.Get<Phone>();
  Recogniser& ears = sim.Get<Recogniser>();
  phone.On("speechStartListening", [&](const ShellCall&) { ears.Start(); });
  phone.On("speechStopListening", [&](const ShellCall&) { ears.Stop(); });
  phone.On("speechCancelListening", [&](const ShellCall&) { ears.Cancel(); });
  // No sound is made: speaking begins and completes within the same call, in that order.
  phone.On("synthesizerStartSpeaking", [](const ShellCall&) {
    shell::SendMessage("KOnSynthesizerSpeakBegin");
    shell::SendMessage("KOnSynthesizerComplete");
  });

  // No words join to an empty text, which still counts as an utterance, so silence is reported in
  // place of an example.
  sim.commands().AddAction("phone say", "[TEXT...]",
                           "what the microphone hears next; without a text, silence",
                           [&](const Words& words) { ears.Hear({text::Join(words, " ")}); });
  sim.commands().AddAction("phone mishear", "", "the next recognition fails",
                           [&](const Words&) { ears.Hear({.text = "识别失败", .isError = true}); });
}

}  // namespace domovane::sim
