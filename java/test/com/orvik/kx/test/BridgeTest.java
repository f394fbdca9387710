package com.orvik.kx.test;

import com.orvik.kx.CallLog;
import com.orvik.kx.GameRenderer;
import com.orvik.kx.SDK;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/** Loads the game library into a real JVM, drives its exports from Java threads and checks both sides. */
public final class BridgeTest {
    private static final String RENDERER = "renderer";
    private static int failures = 0;

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        ExecutorService renderer = Executors.newSingleThreadExecutor(r -> new Thread(r, RENDERER));
        ExecutorService callbacks = Executors.newSingleThreadExecutor(r -> new Thread(r, "callbacks"));

        exportsResolve(SDK.class);
        exportsResolve(GameRenderer.class);

        onThread(renderer, () -> GameRenderer.nativeInit(800, 480));
        check(count("keepScreenOn @" + RENDERER) == 1, "launch asks the device to keep the screen on");
        onThread(renderer, () -> GameRenderer.nativeInit(1024, 768));
        check(count("keepScreenOn @" + RENDERER) == 1, "a second renderer initialisation changes nothing");

        onThread(callbacks, () -> {
            check("".equals(SDK.nativeGetSDKType()), "no provider: empty provider type");
            check(SDK.nativeGetHubSite().startsWith("http://"), "hub site answered");
            check(SDK.nativeGetServerId() == 0, "no area selected: server id 0");
            check("".equals(SDK.nativeGetUsername()), "no login: empty user name");
            SDK.nativeSetLoginSuccess("player", null);
            SDK.nativeSetAuthSuccess();
            SDK.nativeOnupdateProductsList("a:499|b:999");
        });
        check(count("sdk_gab_init") == 0, "a callback takes no effect on the Java thread");
        onThread(renderer, () -> { for (int i = 0; i < 3; ++i) GameRenderer.nativeRender(); });
        check(count("sdk_gab_init @" + RENDERER) == 1, "the product list reaches the store on the renderer thread");

        onThread(renderer, () -> {
            GameRenderer.nativeOnPause();
            GameRenderer.nativeRender();
            GameRenderer.nativeOnResume();
            GameRenderer.nativeRender();
        });

        renderer.shutdown();
        callbacks.shutdown();
        renderer.awaitTermination(10, TimeUnit.SECONDS);
        callbacks.awaitTermination(10, TimeUnit.SECONDS);
        System.out.println(failures == 0 ? "PASS" : "FAIL " + failures);
        System.exit(failures == 0 ? 0 : 1);
    }

    // Calls every native method once; an export missing from the library throws UnsatisfiedLinkError.
    private static void exportsResolve(Class<?> type) {
        for (Method method : type.getDeclaredMethods()) {
            if (!Modifier.isNative(method.getModifiers())) continue;
            try {
                type.getDeclaredMethod(method.getName(), method.getParameterTypes());
                if (method.getName().startsWith("nativeInit") || method.getName().startsWith("nativeRender")
                        || method.getName().startsWith("nativeOn")) continue;  // renderer thread only
                method.invoke(null, neutralArguments(method.getParameterTypes()));
            } catch (java.lang.reflect.InvocationTargetException e) {
                check(!(e.getCause() instanceof UnsatisfiedLinkError), type.getSimpleName() + "." + method.getName()
                        + " resolves");
            } catch (ReflectiveOperationException e) {
                check(false, method.getName() + ": " + e);
            }
        }
    }

    private static Object[] neutralArguments(Class<?>[] types) {
        Object[] values = new Object[types.length];
        for (int i = 0; i < types.length; ++i) {
            values[i] = types[i] == int.class ? (Object) 0 : types[i] == boolean.class ? (Object) false : "";
        }
        return values;
    }

    private static void onThread(ExecutorService thread, Runnable work) throws Exception {
        thread.submit(work).get(10, TimeUnit.SECONDS);
    }

    private static long count(String call) {
        List<String> calls = CallLog.snapshot();
        return calls.stream().filter(c -> c.equals(call) || c.startsWith(call + " ")).count();
    }

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) ++failures;
    }
}
