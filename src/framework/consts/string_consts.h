// User-facing texts that several screens share.
#pragma once

#include <string>
#include <string_view>

namespace domovane {

struct CDataStringConsts {
  // Hubs and units, and why a device cannot be controlled
  static constexpr char NAME_CENTERBOX[] = "主控";
  static constexpr char NAME_TERNIMAL[] = "单元";
  static constexpr char CENTERBOX_UNBIND[] = "需要绑定控制设备";
  static constexpr char CENTERBOX_OFFLINE[] = "主控不在线";
  static constexpr char CENTERBOXV2_OFFLINE[] = "控制单元不在线";
  static constexpr char TERMINAL_OFFLINE[] = "单元不在线";
  static constexpr char TERMINAL_UNBIND[] = "需要绑定单元";
  static constexpr char DEVICE_OFFLINE[] = "设备不在线";
  static constexpr char DEVICE_NOTINIT[] = "设备未完成初始化";
  static constexpr char DEVICE_NOPARENT[] = "没有绑定父设备";

  // Questions
  static constexpr char QUEST_UnBindCenterBox[] = "确认解绑此主控？";
  static constexpr char QUEST_UnBindTernimal[] = "确认解绑此单元？";
  static constexpr char QUEST_UnBindCenterBoxV2[] =
      "此控制单元为主控制单元，解绑后将同时解绑该楼层所有控制单元，同时开关面板等设备将不可使用。是否确认解绑"
      "？";
  static constexpr char QUEST_DELETEROOM[] = "确认删除此房间？";
  static constexpr char QUEST_DELETELAYER[] = "确认删除此楼层？";
  static constexpr char QUEST_SELECTEDROOM[] = "确认选择此房间？";
  static constexpr char QUEST_VIP_EXPIRED[] = "会员过期，请续费";
  static constexpr char QUEST_DELETE_MAIN_DEVICE[] = "主设备删除，子设备会一起被删除，是否确认？";
  static constexpr char QUEST_DELETE_DEVICE[] = "确定要彻底删除设备？";
  static constexpr char QUEST_BindCenterBox[] = "您还没有绑定控制设备\n是否要进行绑定？";
  static constexpr char QUEST_BindTERMINAL[] = "您还没有绑定控制单元\n是否要进行绑定？";
  static constexpr char QUEST_BindCenterBox_DEVICE[] = "您还没有绑定控制设备\n是否要进行绑定？";
  static constexpr char QUEST_BindTERMINAL_DEVICE[] = "您还没有绑定控制单元\n是否要进行绑定？";
  static constexpr char QUEST_ReBindCenterBox[] = "控制主控不在线\n是否需要重新配置控制主控？";
  static constexpr char QUEST_ReBindTerminal[] = "控制单元不在线\n是否需要重新配置控制单元？";

  // Smart locks
  static constexpr char SHOW_SMARTLOCK_PWD_ERROR[] = "请输入6 — 10位开锁数字密码";
  static constexpr char SHOW_SMARTLOCK_PWD_NUEQUAL[] = "两次输入的密码不一样";
  static constexpr char SHOW_SMARTLOCK_TIMES_ERROR[] = "次数应该是数字";
  static constexpr char SHOW_SMARTLOCK_NAME_NOTNULL[] = "名字不能为空";
  static constexpr char SHOW_SMARTLOCK_NAME_LONGER[] = "名字太长";

  // Cameras
  static constexpr char SHOW_CLOSE_WARN[] = "已为您关闭所有报警!";
  static constexpr char SHOW_EZO_TOKEN_FAIL[] = "萤石AccessToken获取失败!";
  static constexpr char SHOW_EZO_MIRRORPTZ_SUC[] = "翻转成功!";
  static constexpr char SHOW_EZO_MIRRORPTZ_FAIL[] = "翻转失败!";
  static constexpr char SHOW_EZO_TOKEN_TIMEOUT[] = "萤石accessToken失效!";
  static constexpr char SHOW_EZO_GET_DEFENCEPLAN_FAIL[] = "获取设备布撤防时间计划失败!";
  static constexpr char SHOW_EZO_SET_DEFENCEPLAN_FAIL[] = "设置布撤防时间计划失败!";
  static constexpr char SHOW_CAMERA_NET_ERROR[] = "摄像头网络异常，请先配置网络";
  static constexpr char SHOW_INSTALL_EZO[] = "请先安装萤石云app";

  // Outcomes
  static constexpr char SHOW_ADD_SUCCESS[] = "添加成功！";
  static constexpr char SHOW_BIND_SUCCESS[] = "绑定成功！";
  static constexpr char SHOW_STUDY_SUCCESS[] = "学习成功！";
  static constexpr char SHOW_SEND_IRCODE[] = "已发送红外";
  static constexpr char SHOW_REMOVE_DEVICE[] = "您已经成功移动设备";
  static constexpr char SHOW_SAVE_SUCCESS[] = "保存成功";
  static constexpr char SHOW_203_TIMEOUT[] = "203超时";
  static constexpr char SHOW_ANSWER_FAIL[] = "回复失败";
  static constexpr char SHOW_ESTATE_ANSWER_SUCCESS[] = "反馈提交成功";
  static constexpr char SHOW_ESTATE_ANSWER_FAIL[] = "反馈提交失败";
  static constexpr char SHOW_UNBIND_TERMINAL_SUC[] = "解绑单元成功";
  static constexpr char SHOW_UNBIND_TERMINAL_FAIL[] = "解绑单元失败";
  static constexpr char SHOW_UNBIND_CENTERBOX_FAIL[] = "解绑主控失败";
  static constexpr char SHOW_UNBIND_CENTERBOX_SUC[] = "解绑主控成功";
  static constexpr char SHOW_CHANGE_SUCCESS[] = "修改成功";
  static constexpr char SHOW_UPLOAD_FAIL[] = "上传失败!";
  static constexpr char SHOW_ADD_LAYER_SUC[] = "添加楼层成功!";
  static constexpr char SHOW_ADD_ROOM_SUC[] = "添加房间成功!";
  static constexpr char SHOW_DEL_LAYER_SUC[] = "删除楼层成功!";
  static constexpr char SHOW_DEL_ROOM_SUC[] = "删除房间成功!";
  static constexpr char SHOW_CHANGE_ROOM_SUC[] = "房间信息修改成功!";
  static constexpr char SHOW_GETSkills_FAIL[] = "获取触发技能的设备列表失败!";
  static constexpr char SHOW_CHANGE_TYPE_SUC[] = "类型切换成功";
  static constexpr char SHOW_SEND_SUC[] = "发送成功";
  static constexpr char SHOW_BLUW_SEARCH_COMPLETE[] = "搜索完成";
  static constexpr char SHOW_CHANNEL_COMPLETE[] = "频道已经匹配成功，无须匹配";
  static constexpr char SHOW_REGISTER_SUC[] = "注册成功,请登录!";
  static constexpr char SHOW_NET_ERROR[] = "您的网络不稳定，请重试!";
  static constexpr char SHOW_CHANGE_PWD_SUC[] = "密码修改成功";
  static constexpr char SHOW_GET_ORDERID_FAIL[] = "抱歉，网络不稳定，未获得订单信息";
  static constexpr char SHOW_REMOVED_OPERATION[] = "您已经删除该操作";
  static constexpr char SHOW_SET_STUDYCODE_SUCC[] = "您已经成功设置学习指令";
  static constexpr char SHOW_REMOVED_STUDYCODE[] = "您已经删除该学习指令";
  static constexpr char SHOW_SERVER_ERROR[] = "服务器异常";
  static constexpr char SHOW_UPDATE_FAIL[] = "修改失败";
  static constexpr char SHOW_DELETE_FAIL[] = "删除失败";

  // Wrong or missing input
  static constexpr char SHOW_NAME_TOO_LONG[] = "{0}不能超过{1}个字";
  static constexpr char SHOW_NAME_EMPTY[] = "{0}不能为空";
  static constexpr char SHOW_NAME_CONTAINS_KEYWORD[] = "不能包含{0}关键字";
  static constexpr char SHOW_LENGTH_MORETHAN_15[] = "长度不能超过15位";
  static constexpr char SHOW_PASSWORD_SHORT[] = "密码不少于八个字符!";
  static constexpr char SHOW_LENGTH_MORETHAN_5[] = "长度超过5位";
  static constexpr char SHOW_CODE_LENGTH_35[] = "操作指令不能超过35个字";
  static constexpr char SHOW_QUESTION_NULL[] = "反馈内容不能为空!";
  static constexpr char SHOW_TIMING_SETTING[] = "定时操作需要设置在当前时间之后";
  static constexpr char SHOW_PRINT_ADDRESS[] = "请填写地址信息!";
  static constexpr char SHOW_PRINT_LAYER[] = "请填写楼层信息";
  static constexpr char SHOW_PRINT_NAME[] = "请输入名称";
  static constexpr char SHOW_PRINT_ADDR[] = "请输入地址!";
  static constexpr char SHOW_PHONENUMBER_ERROR[] = "手机号码格式不正确!";
  static constexpr char SHOW_PRINT_VERCODE[] = "请输入验证码!";
  static constexpr char SHOW_VERCODE_ERR[] = "验证码错误!";
  static constexpr char SHOW_PASSWORD_NULL[] = "密码不能为空!";
  static constexpr char SHOW_PASSWORD_DIFFER[] = "两次输入密码不一致!";
  static constexpr char SHOW_NAMEPWD_NULL[] = "用户名和密码不能为空";
  static constexpr char SHOW_PRINT_WIFI[] = "请输入Wi-Fi账号";
  static constexpr char SHOW_WIFI_NO_MATCH[] = "Wi-Fi密码不能包含中文";
  static constexpr char SHOW_SET_SKILL[] = "请设置触发技能";
  static constexpr char SHOW_SET_BODYSENSOR[] = "请设置人体传感器";
  static constexpr char SHOW_SET_MATCH_CODE[] = "请设置匹配指令";
  static constexpr char SHOW_NUMBER_SMALLER[] = "输入的数值太小";
  static constexpr char SHOW_NUMBER_BIGER[] = "输入的数值太大";
  static constexpr char SHOW_NUMBER_ERROR[] = "请输入正确的数字";
  static constexpr char SHOW_PRINT_WORD[] = "请输入文字内容";
  static constexpr char SHOW_EXECUTE_ERROR[] = "符号无法执行指令";
  static constexpr char SHOW_CODE_NULL[] = "操作指令不能为空";
  static constexpr char SHOW_KEY_NAME_NULL[] = "请给按键取个名字吧";
  static constexpr char SHOW_KEY_NAME_EXIST[] = "该按键名称已被占用，换一个试试吧";
  static constexpr char SHOW_PRINT_VOICE_CODE[] = "请输入语音指令";
  static constexpr char SHOW_VOICE_CODE_EXIST[] = "该语音指令已存在";
  static constexpr char SHOW_NO_SET[] = "您未设置任何操作";
  static constexpr char SHOW_MUST_INTEGER[] = "不能输入非数字";
  static constexpr char SHOW_CHOOSE_ONE[] = "请至少选择一个选项";
  static constexpr char SHOW_SCHOOLNAME_LENGTH[] = "请使用{0}位数字为教室命名";

  // Other tips
  static constexpr char SHOW_ROOMTYPE_MORETHAN_5[] = "单个类型房间不能超过5个";
  static constexpr char SHOW_NO_ROOM[] = "请先添加房间！";
  static constexpr char SHOW_QRCODE_ERROR[] = "二维码不符合所选设备类型";
  static constexpr char SHOW_QRCODE_NOCENTER[] = "当前楼层没有绑定控制主控\n请先绑定控制主控";
  static constexpr char SHOW_HAS_TERMINAL[] = "当前房间已经绑定过控制单元";
  static constexpr char SHOW_HAS_CENTERBOX[] = "当前楼层已经绑定过控制主控";
  static constexpr char SHOW_NOT_V2[] = "该控制单元和控制主控不匹配";
  static constexpr char SHOW_QRCODE_ERROR1[] = "二维码参数错误!";
  static constexpr char SHOW_NEED_ROOM[] = "至少添加一个房间";
  static constexpr char SHOW_NO_CHANNEL[] = "频道列表还未匹配，请先匹配!";
  static constexpr char SHOW_NO_CONNECT_LIGHT[] = "该按钮没有连接到灯";
  static constexpr char SHOW_BRAND_TEST[] = "该品牌已经检测完毕";
  static constexpr char SHOW_IN_ROOM[] = "该设备已经在这个房间里面了";
  static constexpr char SHOW_NO_USE_LINE[] = "请不要使用这一行";
  static constexpr char SHOW_RIGHT_STUDY[] = "请按指定按键学习";
  static constexpr char SHOW_NO_ESTATE_NUMBER[] = "没有查到物业号码!";
  static constexpr char SHOW_NO_BUSINESS_NUMBER[] = "没有商家电话信息!";
  static constexpr char SHOW_NO_MATCH_DEVICE[] = "您的控制单元不支持添加此设备!";
  static constexpr char SHOW_NO_MATCH_ADDBATCH[] = "您的控制单元不支持批量添加功能!";
  static constexpr char SHOW_NO_MATCH_ADDOTHER[] = "您的控制单元不支持添加其他设备!";
  static constexpr char SHOW_NO_DEVICE_TYPE[] = "暂无该类型智能设备!";
  static constexpr char SHOW_PHONE_REGISTED[] = "此手机号已经被注册，请使用其他手机号!";
  static constexpr char SHOW_REQUEST_CAMERA_PERMISSION[] = "使用此功能需要用到相机权限，请授权开启";
  static constexpr char SHOW_REQUEST_MICROPHONE_PERMISSION[] = "使用此功能需要用到麦克风权限，请授权开启";
  static constexpr char SHOW_NO_CAMERA_PERMISSION[] = "没有摄像头的权限";
  static constexpr char SHOW_NO_REGISTER[] = "此账号还未注册，请先注册";

  // `type` says what was typed: "设备名", "房间名"...
  static std::string nameTooLong(std::string_view type, int count);
  static std::string nameEmpty(std::string_view type);
  static std::string schoolnamelength(int count);
};

}  // namespace domovane
