// Result reporting: the only code of the program that prints.
#pragma once

#include <cstdint>

namespace harness {

/// 开始测试套件，打印头部并重置计数器
int begin(const char* title);

/// 打印分节标题
int section(const char* title);

/// 打印 PASS 并计数
int ok(const char* text);

/// 打印 FAIL 并计数
int fail(const char* text);

/// 条件检查，自动选择 PASS/FAIL
int check(std::int32_t condition, const char* pass_text, const char* fail_text);

/// 打印信息消息（不计入 PASS/FAIL）
int info(const char* text);

/// 打印汇总，返回失败数
std::int32_t end();

}  // namespace harness
