package probe;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;

/** Remembers the last call that reached the Java side, and calls the native methods. */
public class Probe {
    public static final int INT = -7;
    public static final long LONG = 1L << 40;
    public static volatile String text = "Gr\u00fc\u00df \u65e5\u672c \ud83e\udde9";

    private static volatile String last = "";
    private static volatile boolean throwing;

    public static void saw(String wrapper, Object... arguments) {
        if (throwing) throw new IllegalStateException(wrapper);
        last = wrapper + Arrays.deepToString(arguments);
    }

    static String load(String library) {
        System.load(library);
        return "";
    }

    /** The last call, with everything beyond ASCII as code points, so that no conversion can hide another's fault. */
    static String last(String unused) {
        StringBuilder out = new StringBuilder();
        last.codePoints().forEach(c -> out.append(c < 128 ? Character.toString(c) : String.format("<%x>", c)));
        return out.toString();
    }

    static String misbehave(String how) {
        throwing = how.equals("throw");
        if (how.equals("null")) text = null;
        return "";
    }

    /** Calls the native method "class#name" on a new thread: with `text`, INT, and true then false. */
    static String callNative(String target) throws Exception {
        String[] names = target.split("#");
        for (Method method : Class.forName(names[0].replace('/', '.')).getDeclaredMethods()) {
            if (!method.getName().equals(names[1]) || !Modifier.isNative(method.getModifiers())) continue;
            Class<?>[] types = method.getParameterTypes();
            Object[] values = new Object[types.length];
            for (int i = 0; i < types.length; i++) {
                if (types[i] == String.class) values[i] = text;
                if (types[i] == int.class) values[i] = INT;
                if (types[i] == boolean.class) values[i] = types[i - 1] != boolean.class;
            }
            method.setAccessible(true);
            var call = new java.util.concurrent.FutureTask<Object>(() -> method.invoke(null, values));
            new Thread(call).start();
            call.get();
            return Integer.toString(types.length);
        }
        throw new NoSuchMethodException(target);
    }
}
