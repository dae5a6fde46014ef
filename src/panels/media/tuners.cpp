// The remotes of a television and a set-top box: key pads with a list of channels.

#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "net/net_return.h"
#include "panels/base/rows.h"
#include "panels/media/consts.h"
#include "panels/media/screen_keys.h"
#include "panels/media/tuner_sender.h"

namespace domovane {
namespace {

// Builds two remotes from one view class: a table of keys per device feeds the shared key pad, and
// the view adds the channel list. Opening the list asks the device's sender for channels; the
// reply is stored in that sender and announced by an event, on which the list takes its new count.
// A tapped row then sends its channel through the same sender. A set-top box with no "epgId" goes
// to the matching screen instead.
constexpr char kChannelPage[] = "channels";

// A set-top box's channels are known only once they have been matched to a programme guide.
enum class ChannelList { Listed, AfterMatching };

class Television : public KeyPadView {
 public:
  Television(const KeyPad& pad, ChannelList channels)
      : KeyPadView(pad), _channelsAfterMatching(channels == ChannelList::AfterMatching) {}

 private:
  void OnInitKeys() override {
    Key("channelButton").OnClick(Bind(&Television::OpenChannels));
    Key("channelButton").SetVisible(!InTrial());

    _channels.SetVirtual();
    _channels.SetRenderer<ChannelItem>(Bind([this](ChannelItem& row, int index) {
      // Rows are drawn from the sender's current list, not a copy, so an index past its end, such
      // as 3 with three channels, leaves the row as it was.
      if (index < std::ssize(tuner().channelList)) row.RefreshWithData(tuner().channelList[index]);
    }));
    _channels.OnItemClick(Bind(&Television::SwitchChannel));
    AddGlobalEventListener(CDataConsts::KDataGetTVChannelList,
                           Bind([this] { _channels.SetCount(std::ssize(tuner().channelList)); }));
  }

  void OpenChannels() {
    // The early return keeps an unmatched box from both the request and the page change.
    if (_channelsAfterMatching && _data->GetProperty("epgId").empty()) return AskToMatch();
    tuner().GetChannelList();
    // The page opens before the reply, so until then it shows the count set last.
    OpenInnerPage("c1", kChannelPage);
  }

  // A box added without an operator has no "SPID", and is matched with none.
  void AskToMatch() {
    Tips::Show("频道列表还未匹配，请先匹配!");
    Screens::Enter(screen::CModuleMatchChannel,
                   {.deviceId = _data->_id, .spId = _data->GetPropertyInt("SPID")});
  }

  void SwitchChannel(int index) {
    // The value comes from the row itself, so what is sent is the channel that the row was filled
    // with.
    if (const auto* row = _channels.RowAt<ChannelItem>(index)) sender().SendData("channel", row->value);
  }

  // The cast is unchecked: a pad given to this view must name a sender derived from TunerSender,
  // as CDataTV and CDataSetTopBox are.
  TunerSender& tuner() const { return static_cast<TunerSender&>(sender()); }

  const bool _channelsAfterMatching;
  ui::List& _channels = Child<ui::List>("channelList");
};

constexpr PadKey kTelevisionKeys[] = {
    {"channelUpButton", "T_CHANNEL_UP"}, {"channelDownButton", "T_CHANNEL_DOWN"}, {"menuButton", "T_MENU"}};
constexpr KeyPad kTelevision = {
    .panel = {"electronics-TV", "电视-V2", SenderOf<CDataTV>, "electronics"},
    .board = "mixContrlBoard",
    .keys = {kCursorKeys, kScreenKeys, kTelevisionKeys},
    .power = {"closeButton", Selected::AtZero},
    .powerSendsAtOnce = true,
    .mute = {"muteButton", Selected::AtZero},
    .extraKeys = {"extraButton", "extra", "extraList"},
    .extraKeysOffered = Offered::OutsideTrial,
    .digits = {"numberButton", "digits", "numberBoard"},
};

constexpr PadKey kSetTopBoxKeys[] = {
    {"channelUpButton", "T_CHANNEL_UP"}, {"channelDownButton", "T_CHANNEL_DOWN"}, {"playButton", "PLAY"},
    {"rewindButton", "REWIND"},          {"fastForwardButton", "FAST_FORWARD"},
};
constexpr KeyPad kSetTopBoxBoard = {
    .panel = {"electronics-SetTopBox", "机顶盒-V1", SenderOf<CDataSetTopBox>, "electronics"},
    .board = "mixContrlBoard",
    .keys = {kCursorKeys, kScreenKeys, kSetTopBoxKeys},
    .power = {"closeButton", Selected::AtZero},
    .mute = {"muteButton"},
    .extraKeys = {"extraButton", "extra", "extraList"},
    .extraKeysOffered = Offered::OutsideTrial,
    .digits = {"numberButton", "digits", "numberBoard"},
};

}  // namespace

void BindTunerPanels() {
  BindKeyPad<Television>(screen::CModuleTelevision, kTelevision, ChannelList::Listed);
  BindKeyPad<Television>(screen::CModuleSetTopBox, kSetTopBoxBoard, ChannelList::AfterMatching);
}

}  // namespace domovane
