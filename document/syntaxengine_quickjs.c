// The syntax check's parser: QuickJS (third_party/quickjs), asked only to parse and compile,
// never to run. QuickJS's parser is made of static functions, so this file compiles QuickJS
// itself as part of it in order to call them.
#include "quickjs.c"

#include "document/syntaxengine_quickjs.h"

// The text is read as the body of this function expression. The prefix ends a line, so the
// text's first line is QuickJS's second; the suffix starts a line, so that a line comment on
// the text's last line cannot swallow it.
static const char kPrefix[] = "(function(){\n";
static const char kSuffix[] = "\n})";
static const char kFileName[] = "script";

// The line QuickJS gave an error, from its stack text ("    at script:LINE"); 0 when none.
static int errorLine(JSContext* ctx, JSValueConst error) {
    int line = 0;
    if (!JS_IsObject(error))
        return 0;
    JSValue stack = JS_GetPropertyStr(ctx, error, "stack");
    const char* text = JS_IsString(stack) ? JS_ToCString(ctx, stack) : NULL;
    if (text) {
        const char* at = strstr(text, kFileName);
        if (at && at[sizeof(kFileName) - 1] == ':')
            line = atoi(at + sizeof(kFileName));
        JS_FreeCString(ctx, text);
    }
    JS_FreeValue(ctx, stack);
    return line;
}

// The error's message, cut to size at a character boundary.
static void errorMessage(JSContext* ctx, JSValueConst error, char* message, size_t size) {
    if (size == 0)
        return;
    JSValue value =
        JS_IsObject(error) ? JS_GetPropertyStr(ctx, error, "message") : JS_DupValue(ctx, error);
    const char* text = JS_ToCString(ctx, value);
    const char* shown = text ? text : "out of memory";
    size_t length = strlen(shown);
    if (length >= size) {
        length = size - 1;
        while (length > 0 && (shown[length] & 0xC0) == 0x80)
            --length; // not inside a UTF-8 sequence
    }
    memcpy(message, shown, length);
    message[length] = '\0';
    if (text)
        JS_FreeCString(ctx, text);
    JS_FreeValue(ctx, value);
}

// The line of the first use of the private name an error names ("... '#name'"), for the one
// error QuickJS gives without a line: a private name that no class around it declares, found
// only when the whole script is compiled. 0 when the message names none.
static int privateNameLine(const char* input, const char* message) {
    const char* name = strstr(message, "'#");
    const char* end = name ? strchr(name + 1, '\'') : NULL;
    if (!end)
        return 0;
    ++name;
    const size_t length = (size_t)(end - name);
    int line = 1;
    for (const char* p = input; *p; ++p) {
        if (*p == '\n')
            ++line;
        else if (strncmp(p, name, length) == 0 && !lre_js_is_ident_next((uint8_t)p[length]))
            return line;
    }
    return 0;
}

// Parses the function expression that opens the wrapped text exactly as QuickJS parses any
// function expression, and checks that it ends at the wrapper's own closing brace. A text
// that closes the function early (a '}' too many, then code of its own) may well parse as a
// program, but not as the body of a function: the brace that closed it is its first error,
// and QuickJS is asked to read a statement from that brace, which gives QuickJS's own words
// for a '}' where a statement should start. 1 when it parses; 0 with the exception pending
// and the line QuickJS was reading.
static int parseFunctionExpression(JSContext* ctx, const char* input, size_t length, int* line) {
    JSParseState state;
    JSParseState* s = &state;
    js_parse_init(ctx, s, input, length, kFileName);
    // A global script, set up as QuickJS sets one up for JS_Eval.
    JSFunctionDef* script = js_new_function_def(ctx, NULL, TRUE, FALSE, kFileName, 1);
    if (!script) {
        *line = 0;
        return 0;
    }
    s->cur_func = script;
    script->eval_type = JS_EVAL_TYPE_GLOBAL;
    script->has_this_binding = TRUE;
    script->arguments_allowed = TRUE;
    script->func_name = JS_DupAtom(ctx, JS_ATOM__eval_);
    s->allow_html_comments = TRUE;
    int parsed = push_scope(s) >= 0;
    script->body_scope = script->scope_level;

    parsed = parsed && !next_token(s) && !js_parse_expect(s, '(') &&
             !js_parse_function_decl(s, JS_PARSE_FUNC_EXPR, JS_FUNC_NORMAL, JS_ATOM_NULL,
                                     s->token.ptr, s->token.line_num);
    const uint8_t* closingParenthesis = (const uint8_t*)input + length - 1;
    if (parsed && (s->token.val != ')' || s->token.ptr != closingParenthesis)) {
        // Back to the brace that ended the function (the last token read, one byte).
        free_token(s, &s->token);
        s->token.val = ' ';
        s->buf_ptr = s->last_ptr - 1;
        s->line_num = s->last_line_num;
        if (!next_token(s) && !js_parse_source_element(s))
            js_parse_error(s, "unexpected '}'");
        parsed = 0;
    }
    *line = s->line_num;
    free_token(s, &s->token);
    js_free_function_def(ctx, script);
    return parsed;
}

int orvandelQuickJsParseBody(const char* text, size_t length, int* line, char* message,
                             size_t messageSize) {
    const size_t prefixLength = sizeof(kPrefix) - 1;
    const size_t wrappedLength = prefixLength + length + sizeof(kSuffix) - 1;
    JSRuntime* runtime = JS_NewRuntime();
    // QuickJS stops with "stack overflow" when its parser has used this much of the stack, at
    // about 700 levels of nesting on Windows (half its 2 MiB main thread stack).
    if (runtime)
        JS_SetMaxStackSize(runtime, 1024 * 1024);
    JSContext* ctx = runtime ? JS_NewContextRaw(runtime) : NULL;
    // QuickJS reads up to a terminating zero.
    char* wrapped = ctx ? js_malloc_rt(runtime, wrappedLength + 1) : NULL;
    if (!wrapped) {
        if (ctx)
            JS_FreeContext(ctx);
        if (runtime)
            JS_FreeRuntime(runtime);
        *line = 1;
        snprintf(message, messageSize, "out of memory");
        return 0;
    }
    memcpy(wrapped, kPrefix, prefixLength);
    memcpy(wrapped + prefixLength, text, length);
    memcpy(wrapped + prefixLength + length, kSuffix, sizeof(kSuffix));

    // What parsing needs: the error classes, the regular expression compiler (a literal's
    // pattern is compiled, so checked, while parsing), BigInt literals, and JS_Eval's entry.
    JS_AddIntrinsicBaseObjects(ctx);
    JS_AddIntrinsicRegExpCompiler(ctx);
    JS_AddIntrinsicBigInt(ctx);
    JS_AddIntrinsicEval(ctx);

    // First the text as the body of a function; then the whole, compiled as a script and not
    // run, for what QuickJS checks only once everything is parsed (private names of classes).
    int found = 0;
    int parsed = parseFunctionExpression(ctx, wrapped, wrappedLength, &found);
    if (parsed) {
        JSValue compiled = JS_Eval(ctx, wrapped, wrappedLength, kFileName,
                                   JS_EVAL_TYPE_GLOBAL | JS_EVAL_FLAG_COMPILE_ONLY);
        parsed = !JS_IsException(compiled);
        JS_FreeValue(ctx, compiled);
    }
    if (!parsed) {
        JSValue error = JS_GetException(ctx);
        errorMessage(ctx, error, message, messageSize);
        int reported = errorLine(ctx, error);
        if (reported == 0)
            reported = privateNameLine(wrapped, message);
        *line = (reported > 0 ? reported : found) - 1; // the wrapper's first line
        JS_FreeValue(ctx, error);
    }
    js_free_rt(runtime, wrapped);
    JS_FreeContext(ctx);
    JS_FreeRuntime(runtime);
    return parsed;
}
